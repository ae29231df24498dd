#pragma once
// Copies one packaged asset into a file on a worker thread, the way a web request with a file body
// handler streams a body to disk. The copy is written under a temporary name beside the target and
// renamed over it only when complete, so an aborted, failed or interrupted copy never leaves a file
// that looks finished and an older target stays intact until then.
// Send, Abort and the destructor belong to the owning (main) thread; the state getters may be
// polled from it every frame while the worker runs.

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace catalogue {

class PackagedAssetRequest {
public:
    enum class Result {
        InProgress = 0,
        Success = 1,
        ConnectionError = 2,
        ProtocolError = 3,
        DataProcessingError = 4,
    };

    // The temporary file is "<target><TemporaryMarker>" and TemporaryUniqueLength letters or
    // digits.
    static constexpr std::string_view TemporaryMarker = ".part-";
    static constexpr std::size_t TemporaryUniqueLength = 6;

    PackagedAssetRequest(std::filesystem::path source, std::filesystem::path target);
    PackagedAssetRequest(const PackagedAssetRequest&) = delete;
    PackagedAssetRequest& operator=(const PackagedAssetRequest&) = delete;
    // Aborts a running copy and waits for the worker to stop.
    ~PackagedAssetRequest();

    // Starts the copy; call once. Creates the target's folder and the temporary file first and
    // throws std::filesystem::filesystem_error when either is refused (the target is untouched).
    void Send();
    // Ends a running copy as ConnectionError with "Request aborted" in Error(), removing the
    // temporary file. No effect once the request has finished.
    void Abort();

    Result GetResult() const { return _result.load(std::memory_order_acquire); }
    // 0 … 1; 1 once the copy has succeeded.
    float DownloadProgress() const;
    // What went wrong, once GetResult() is neither InProgress nor Success; empty otherwise.
    const std::string& Error() const;
    // Set when writing the target failed (disk full, I/O error): a filesystem_error to rethrow.
    std::exception_ptr FileFailure() const;

    const std::filesystem::path& Source() const { return _source; }
    const std::filesystem::path& Target() const { return _target; }

    static std::string_view ResultName(Result result);

private:
    void Copy();
    // Copies until end of file or abort; returns false after Finish() was called with a failure.
    bool Transfer(int sourceFd);
    void FailWriting(const char* step, int error, const std::filesystem::path& file);
    void DiscardTemporary();
    void Finish(Result result, std::string error);

    const std::filesystem::path _source;
    const std::filesystem::path _target;
    std::filesystem::path _temporary;
    int _temporaryFd = -1;

    std::atomic<Result> _result{Result::InProgress};
    std::atomic<bool> _abortRequested{false};
    std::atomic<std::uint64_t> _bytesCopied{0};
    std::atomic<std::uint64_t> _bytesTotal{0};
    // Written by the worker before it publishes a final _result.
    std::string _error;
    std::exception_ptr _fileFailure;

    std::thread _worker;
};

}  // namespace catalogue
