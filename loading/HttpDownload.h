#pragma once
// One HTTP GET of an address into a file, run by libcurl on a worker thread of its own. The body
// is streamed into a temporary file in the cache's private folder (beside the cache folder, where
// no key can name a file), which replaces the target only once the body is whole, so a failed or
// cancelled transfer leaves an older copy as it was. Beside each copy
// the private folder keeps the server's Last-Modified as it was sent and the copy's size. A copy
// whose size differs from that, or that fails the kind's check, is deleted and fetched without a
// condition; a sound one is asked for with If-Modified-Since, and a 304 answer, or a 200 answer
// whose Last-Modified equals the kept one (servers that ignore the condition), keeps it without
// reading the body. Any other 200 answer replaces it. Only http and https, also for redirects;
// TLS peers are verified.
// Construction, Start, Result and the destructor belong to one (the main) thread; Cancel,
// IsFinished and Percent may be called from any thread.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "loading/DownloadSettings.h"
#include "loading/FileInFolder.h"
#include "loading/NoFollowFolder.h"

class HttpDownload {
public:
    HttpDownload(std::string url, FileInFolder target, DownloadSettings settings);
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;
    // Cancels a running transfer and waits for the worker to stop.
    ~HttpDownload();

    // Starts the worker; call once.
    void Start();
    // Stops a running transfer at once; Result then throws engine::OperationCancelled, unless the
    // file had already been put in place.
    void Cancel();

    bool IsFinished() const { return _finished.load(std::memory_order_acquire); }
    // Bytes written × 100 / announced length, truncated, while a body of announced length is
    // written or after it was; none otherwise.
    std::optional<int> Percent() const;

    // Once finished: 200 when the file was written or the copy on disk is current, else the
    // status of the answer (the file untouched). Throws what ended the transfer:
    // engine::OperationCancelled, HttpRequestError, ObjectTooLargeError, KeyCollisionError, or
    // std::filesystem::filesystem_error for the file system.
    int Result() const;

    // Removes the temporary files that interrupted downloads (a killed process) left in the
    // private folder of the cache folder; for the start of a run, before any download. Returns
    // how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& cacheFolder);
    // The folder beside the cache folder that holds the temporary files and the kept validators:
    // "<cache folder>-private".
    static std::filesystem::path PrivateFolder(const std::filesystem::path& cacheFolder);

private:
    void Run();
    int Transfer();
    void Configure(CURL* easy, char* errorText);
    // At the end of the final answer's headers: whether the body is to be read.
    bool StartBody();
    bool OnHeaderLine(const char* line, std::size_t size);
    bool OnBodyData(const char* data, std::size_t size);
    // The target's folder; throws KeyCollisionError when another key's file stands in its way.
    std::optional<NoFollowFolder> OpenTargetFolder(NoFollowFolder::Missing missing) const;
    // Checks a copy in the cache before it is trusted; a damaged one is deleted. Throws
    // KeyCollisionError when the target is a folder of other keys.
    void ExamineCopy(const NoFollowFolder& folder);
    void CreateTemporary();
    void PutInPlace(std::time_t lastModified);
    void DiscardTemporary();
    void ForgetValidator();
    void KeepValidator();

    static std::size_t HeaderCallback(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t BodyCallback(char* data, std::size_t size, std::size_t count, void* self);

    const std::string _url;
    // For messages: without a user name or password.
    const std::string _shownUrl;
    const FileInFolder _target;
    const DownloadSettings _settings;
    // The private folder and the name of this key's validator file in it.
    const std::filesystem::path _privateFolder;
    const std::string _validatorName;
    CURLM* _multi = nullptr;
    std::thread _worker;

    // Worker-only state.
    CURL* _easy = nullptr;
    // The kept Last-Modified of a sound copy, sent as If-Modified-Since.
    std::optional<std::string> _condition;
    // The final answer's Last-Modified as it came.
    std::string _answerLastModified;
    bool _locationSeen = false;
    bool _decided = false;
    std::optional<int> _statusWithoutBody;
    std::exception_ptr _callbackFailure;
    std::optional<NoFollowFolder> _folder;
    std::optional<NoFollowFolder> _temporaryFolder;
    std::string _temporaryName;
    int _temporaryFd = -1;
    std::uint64_t _written = 0;

    std::atomic<bool> _cancelRequested{false};
    std::atomic<bool> _finished{false};
    std::atomic<std::int64_t> _announcedLength{-1};
    std::atomic<std::uint64_t> _bytesWritten{0};
    // Set by the worker before _finished.
    int _status = 0;
    std::exception_ptr _failure;
};
