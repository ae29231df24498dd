#pragma once
// One HTTP GET of an address into a file, run by the run's TransferEngine (one worker thread and
// shared connections for every download). The body
// is streamed into a temporary file in the cache's private folder (beside the cache folder, where
// no key can name a file), which replaces the target only once the body is whole, so a failed or
// cancelled transfer leaves an older copy as it was. Beside each copy
// the private folder keeps the server's Last-Modified as it was sent and the copy's size. A copy
// whose size differs from that, or that fails the kind's check, is deleted and fetched without a
// condition; a sound one is asked for with If-Modified-Since, and a 304 answer, or a 200 answer
// whose Last-Modified equals the kept one (servers that ignore the condition), keeps it without
// reading the body. Any other 200 answer replaces it. A body whose size or digest differs from
// the expected one is refused and the copy kept. With Resume::Partial an interrupted body stays in
// the private folder with its validator (ETag, else Last-Modified) and the next download asks for
// the rest with Range and If-Range; a 200 answer, a 416 or a range that does not fit starts from
// zero. Only http and https, also for redirects; TLS peers are verified. The checks on disk (the
// copy's check, the validators, the digest of a kept partial body) run on one of the engine's
// preparation workers before the transfer waits its turn, so a slow one holds up no other
// download; from then on the engine's worker runs it. Construction, Start, Result and the
// destructor belong to one (the main) thread; Cancel, SetPriority, IsFinished and Percent may be
// called from any thread.

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "loading/DownloadSettings.h"
#include "loading/FileInFolder.h"
#include "loading/NoFollowFolder.h"
#include "loading/Sha256.h"
#include "loading/TransferEngine.h"

namespace catalogue {

class HttpDownload {
public:
    HttpDownload(std::string url, FileInFolder target, DownloadSettings settings);
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;
    // Cancels a running transfer and waits until the engine has let go of it.
    ~HttpDownload();

    // Hands the download to the engine (its checks first, then the transfer); call once.
    void Start();
    // Moves the transfer ahead of or behind others while it waits for its turn.
    void SetPriority(TransferPriority priority);
    // Stops a running transfer at once; Result then throws engine::OperationCancelled, unless the
    // file had already been put in place.
    void Cancel();

    bool IsFinished() const { return _finished.load(std::memory_order_acquire); }
    // Bytes written × 100 / announced length, truncated, while a body of announced length is
    // written or after it was; none otherwise.
    std::optional<int> Percent() const;

    // Once finished: 200 when the file was written or the copy on disk is current, else the
    // status of the answer (the file untouched). Throws what ended the transfer:
    // engine::OperationCancelled, HttpRequestError (ContentMismatchError for a body that is not
    // the expected one), ObjectTooLargeError, KeyCollisionError, or
    // std::filesystem::filesystem_error for the file system.
    int Result() const;

    // Removes the temporary files that interrupted downloads (a killed process) left in the
    // private folder of the cache folder, but partial bodies kept for resuming only when stale
    // (older than StalePartialDays) or without their validator; for the start of a run, before
    // any download. Returns how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& cacheFolder);
    // The folder beside the cache folder that holds the temporary files and the kept validators:
    // "<cache folder>-private".
    static std::filesystem::path PrivateFolder(const std::filesystem::path& cacheFolder);
    static constexpr int StalePartialDays = 7;

private:
    // On a preparation worker, before the transfer waits its turn: what is on disk for the key.
    void Examine();
    // On the engine's worker: the configured handle, or null when the download ended before.
    CURL* Begin();
    void End(std::optional<CURLcode> result);
    void BuildRequest();
    int Finish(std::optional<CURLcode> outcome);
    void Submit();
    void Configure(CURL* easy, char* errorText);
    // Finds a kept partial body of this key and its validator; drops one that cannot be used.
    void FindPartial();
    // Opens the kept partial body for appending and reads it into the digest.
    void ReadKeptPart();
    void CloseKeptPart();
    void OpenPartial(bool fromZero);
    void KeepPartialValidator(const std::string& validator);
    void DropPartial();
    void CheckContent();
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
    // The partial body's and its validator's names in the temporary folder (Resume::Partial).
    const std::string _partialName;
    const std::string _partialValidatorName;
    std::atomic<TransferEngine::Id> _job{0};
    bool _started = false;

    // Set while examining, then the engine worker's (the engine orders the two).
    std::unique_ptr<CURL, void (*)(CURL*)> _easyHandle{nullptr, curl_easy_cleanup};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    char _errorText[CURL_ERROR_SIZE] = {};
    CURL* _easy = nullptr;
    // Where a resumed body goes on, and the validator it was begun with.
    std::uint64_t _resumeFrom = 0;
    std::string _resumeValidator;
    std::string _answerEtag;
    std::string _answerContentRange;
    // The kept partial is worth resuming; false once its body is known to be wrong.
    bool _keepPartial = false;
    bool _restartFromZero = false;
    bool _restarted = false;
    std::optional<Sha256> _digest;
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
    // The kept partial body, open since it was read into the digest.
    int _keptPartFd = -1;
    std::uint64_t _written = 0;

    std::atomic<bool> _cancelRequested{false};
    std::atomic<bool> _finished{false};
    std::mutex _finishMutex;
    std::condition_variable _finishedChanged;
    std::atomic<std::int64_t> _announcedLength{-1};
    std::atomic<std::uint64_t> _bytesWritten{0};
    // Set by the engine's worker before _finished.
    int _status = 0;
    std::exception_ptr _failure;
};

}  // namespace catalogue
