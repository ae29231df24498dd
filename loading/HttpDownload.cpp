/*
 * Runs one conditional GET on a worker thread and turns its end into a status or a stored
 * exception. Run calls Transfer, which drives libcurl's multi interface; curl calls back into
 * OnHeaderLine and OnBodyData on that same thread. The end of the final headers decides, in
 * StartBody, whether a temporary file is created or the transfer is stopped on purpose. PutInPlace
 * renames a finished file over the target, and DiscardTemporary removes what a failure left. Other
 * threads see the worker only through atomics; the plain results are published by the final store
 * to _finished.
 */
#include "loading/HttpDownload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>
#include <system_error>

#include "engine/core/BackgroundWork.h"
#include "engine/core/CancellationToken.h"
#include "loading/HttpRequestError.h"
#include "loading/ObjectTooLargeError.h"
#include "loading/UrlDisplay.h"

namespace {

// Large reads keep the per-call cost small against the network; memory stays flat anyway.
constexpr long ReceiveBufferBytes = 256 * 1024;
// How long the worker sleeps in one wait when nothing happens; a cancel wakes it at once.
constexpr int IdleWaitMilliseconds = 1000;

// The static is initialised once even when threads race here. Its code is kept, so after a failed
// start each later call throws the same error.
void InitialiseCurlOnce() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        throw HttpRequestError(std::string("cannot start the HTTP client: ") +
                               curl_easy_strerror(initialised));
    }
}

std::filesystem::filesystem_error FileError(const char* what, const std::filesystem::path& path,
                                            int error) {
    return std::filesystem::filesystem_error(what, path,
                                             std::error_code(error, std::generic_category()));
}

// write may accept fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno holds the reason and part of the data may already be in the file.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// ".download-<12 hex digits>.part": fixed length, so a key part of the longest allowed length
// still has room for its temporary file.
constexpr std::string_view TemporaryPrefix = ".download-";
constexpr std::string_view TemporarySuffix = ".part";
constexpr std::size_t TemporaryDigits = 12;

bool IsTemporaryName(const std::string& name) {
    // The length must be exactly 10 + 12 + 5 = 27 characters and the digits lower-case hex. The
    // test is strict because RemoveLeftovers deletes what it matches.
    if (name.size() != TemporaryPrefix.size() + TemporaryDigits + TemporarySuffix.size() ||
        !name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) {
        return false;
    }
    return std::all_of(name.begin() + TemporaryPrefix.size(), name.end() - TemporarySuffix.size(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string TemporaryName() {
    // One generator per thread, seeded once, so no lock is needed.
    thread_local std::mt19937_64 random(std::random_device{}());
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name(TemporaryPrefix);
    std::uint64_t bits = random();
    // Each digit takes the lowest four bits, so 48 of the 64 random bits are used.
    for (std::size_t i = 0; i < TemporaryDigits; ++i, bits >>= 4) {
        name += Digits[bits & 0xF];
    }
    return name + std::string(TemporarySuffix);
}

// An empty header line arrives as "\r\n" and becomes an empty text, which OnHeaderLine takes as
// the end of the headers.
std::string WithoutLineEnd(const char* line, std::size_t size) {
    while (size > 0 && (line[size - 1] == '\n' || line[size - 1] == '\r')) {
        --size;
    }
    return std::string(line, size);
}

}  // namespace

HttpDownload::HttpDownload(std::string url, FileInFolder target, DownloadSettings settings)
    : _url(std::move(url)),
      _shownUrl(UrlDisplay::WithoutCredentials(_url)),
      _target(std::move(target)),
      _settings(settings) {
    InitialiseCurlOnce();
    _multi = curl_multi_init();
    if (_multi == nullptr) {
        throw HttpRequestError("cannot start the HTTP client");
    }
}

HttpDownload::~HttpDownload() {
    // The cancel wakes the worker so that the join is short. The multi handle is freed only after
    // the join because the worker uses it until it returns; without a Start there is nothing to
    // join.
    Cancel();
    if (_worker.joinable()) {
        _worker.join();
    }
    curl_multi_cleanup(_multi);
}

void HttpDownload::Start() {
    // The scope object is held by the thread's function, so it lives at least until Run has
    // returned.
    _worker = std::thread([this, running = engine::BackgroundWork::Scope()] { Run(); });
}

void HttpDownload::Cancel() {
    // The flag is set before the wakeup. In the other order the worker could wake, see no cancel
    // and sleep again for up to a second.
    _cancelRequested.store(true, std::memory_order_release);
    curl_multi_wakeup(_multi);
}

std::optional<int> HttpDownload::Percent() const {
    const std::int64_t length = _announcedLength.load(std::memory_order_acquire);
    // Covers both the -1 of an unknown length and an empty body, which would divide by zero. With
    // 1000 of 3000 bytes written the result below is 33.
    if (length <= 0) {
        return std::nullopt;
    }
    const float written = static_cast<float>(_bytesWritten.load(std::memory_order_relaxed));
    return static_cast<int>(written * 100.0f / static_cast<float>(length));
}

int HttpDownload::Result() const {
    // These fields are plain, so they may be read only after IsFinished returned true; its acquire
    // load pairs with the worker's release store.
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    return _status;
}

int HttpDownload::RemoveLeftovers(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(folder, error);
    // An error while walking, such as a missing folder, ends the loop and the count so far is
    // returned.
    for (; !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        // Kept apart from the loop's error, so one file that cannot be removed does not end the
        // walk.
        std::error_code ignored;
        if (IsTemporaryName(entry->path().filename().string()) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular &&
            std::filesystem::remove(entry->path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

// An exception leaving a thread's function would terminate the process, so it is stored for Result
// to rethrow.
void HttpDownload::Run() {
    try {
        _status = Transfer();
    } catch (...) {
        _failure = std::current_exception();
    }
    // Done before _finished is set, so whoever sees the download finished no longer meets an open
    // temporary file.
    DiscardTemporary();
    _finished.store(true, std::memory_order_release);
}

int HttpDownload::Transfer() {
    const std::filesystem::path name = _target.relative.filename();
    // Looks for an existing copy without creating its folder. When none is found, _copyTime stays
    // empty and the request is unconditional.
    if (auto folder = NoFollowFolder::Open(_target.folder, _target.relative.parent_path(),
                                           NoFollowFolder::Missing::Fail)) {
        struct stat info {};
        // A link or a folder in the file's place is no copy: it is replaced, never followed.
        if (::fstatat(folder->Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            // Whole seconds are enough, as HTTP dates carry nothing finer.
            _copyTime = info.st_mtim.tv_sec;
        }
    }

    std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) {
        throw HttpRequestError("cannot start the HTTP client");
    }
    _easy = easy.get();
    // curl keeps a pointer to this buffer, so it has to outlive the transfer.
    char errorText[CURL_ERROR_SIZE] = {};
    Configure(easy.get(), errorText);

    curl_multi_add_handle(_multi, easy.get());
    std::optional<CURLcode> outcome;
    // Each round moves the transfer on, collects its end if there is one, and otherwise sleeps
    // until there is network activity, a wakeup or the idle wait runs out.
    while (!outcome && !_cancelRequested.load(std::memory_order_acquire)) {
        int running = 0;
        CURLMcode step = curl_multi_perform(_multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                outcome = message->data.result;
            }
        }
        // Skipped once the transfer is done, so the end is not delayed by a sleep. An error of
        // either call reaches the check below.
        if (step == CURLM_OK && !outcome) {
            step = curl_multi_poll(_multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
        if (step != CURLM_OK) {
            // The easy handle must leave the multi handle before the unique_ptr frees it.
            curl_multi_remove_handle(_multi, easy.get());
            throw HttpRequestError(_shownUrl + ": " + curl_multi_strerror(step));
        }
    }
    curl_multi_remove_handle(_multi, easy.get());

    // Tested first because a cancel also makes the callbacks return 0, which curl reports as a
    // write error. A cancel that arrives together with a complete body wins too.
    if (!outcome || _cancelRequested.load(std::memory_order_acquire)) {
        throw engine::OperationCancelled();
    }
    // The callback's own exception says more than the write error that curl derives from it.
    if (_callbackFailure) {
        std::rethrow_exception(_callbackFailure);
    }
    // When StartBody declines the body, the header callback returns 0 and curl ends with
    // CURLE_WRITE_ERROR. Here that is the planned end, not a failure.
    if (_statusWithoutBody && (*outcome == CURLE_OK || *outcome == CURLE_WRITE_ERROR)) {
        return *_statusWithoutBody;
    }
    if (*outcome == CURLE_FILESIZE_EXCEEDED) {
        throw ObjectTooLargeError(_shownUrl + ": larger than " +
                                  std::to_string(_settings.sizeLimit) + " bytes");
    }
    if (*outcome != CURLE_OK) {
        std::string message = _shownUrl + ": " + curl_easy_strerror(*outcome);
        if (errorText[0] != '\0') {
            message += std::string(" (") + errorText + ")";
        }
        throw HttpRequestError(message);
    }
    // PutInPlace needs an open temporary file, which exists only if the end of the final headers
    // was seen.
    if (!_decided || _temporaryFd < 0) {
        throw HttpRequestError(_shownUrl + ": the answer ended before its headers");
    }
    // Stays -1 when the server sent no Last-Modified; the file then keeps the time of its writing.
    curl_off_t lastModified = -1;
    curl_easy_getinfo(easy.get(), CURLINFO_FILETIME_T, &lastModified);
    PutInPlace(static_cast<std::time_t>(lastModified));
    return 200;
}

void HttpDownload::Configure(CURL* easy, char* errorText) {
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // Each redirect counts towards this limit, and going over it ends the transfer with an error.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, _settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, _settings.connectTimeoutSeconds);
    // No limit is set on the whole duration: a large file may take as long as it needs, unless its
    // speed stays below this rate for lowSpeedSeconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, _settings.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, _settings.lowSpeedSeconds);
    // Helps when the size is known beforehand; OnBodyData counts the bytes for answers that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_settings.sizeLimit));
    // Keeps curl from using signals for its timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "addon-catalogue");
    // Without this, curl does not collect the Last-Modified that StartBody and Transfer ask for.
    curl_easy_setopt(easy, CURLOPT_FILETIME, 1L);
    if (_copyTime) {
        curl_easy_setopt(easy, CURLOPT_TIMECONDITION, static_cast<long>(CURL_TIMECOND_IFMODSINCE));
        curl_easy_setopt(easy, CURLOPT_TIMEVALUE_LARGE, static_cast<curl_off_t>(*_copyTime));
    }
    // curl takes plain function pointers, so static functions are registered and get the object
    // back through the data pointer.
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpDownload::HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpDownload::BodyCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

std::size_t HttpDownload::HeaderCallback(char* data, std::size_t size, std::size_t count,
                                         void* self) {
    const std::size_t bytes = size * count;
    auto* download = static_cast<HttpDownload*>(self);
    // An exception must not pass through curl's C code. It is stored, and returning 0 instead of
    // the byte count makes curl stop.
    try {
        return download->OnHeaderLine(data, bytes) ? bytes : 0;
    } catch (...) {
        download->_callbackFailure = std::current_exception();
        return 0;
    }
}

std::size_t HttpDownload::BodyCallback(char* data, std::size_t size, std::size_t count,
                                       void* self) {
    const std::size_t bytes = size * count;
    auto* download = static_cast<HttpDownload*>(self);
    try {
        return download->OnBodyData(data, bytes) ? bytes : 0;
    } catch (...) {
        download->_callbackFailure = std::current_exception();
        return 0;
    }
}

// Called once per header line, for each answer of a redirect chain in turn. Returning false stops
// the transfer.
bool HttpDownload::OnHeaderLine(const char* line, std::size_t size) {
    if (_cancelRequested.load(std::memory_order_acquire)) {
        return false;
    }
    const std::string text = WithoutLineEnd(line, size);
    // A status line begins a new answer, so a Location seen in the previous one no longer counts.
    if (text.rfind("HTTP/", 0) == 0) {
        _locationSeen = false;
        return true;
    }
    if (!text.empty()) {
        // Header names are compared without regard to case, and the nine characters include the
        // colon.
        _locationSeen = _locationSeen || ::strncasecmp(text.c_str(), "location:", 9) == 0;
        return true;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // Interim answers, and redirects that the client follows, are not the answer.
    if (status < 200 || (status >= 300 && status < 400 && _locationSeen)) {
        return true;
    }
    _decided = true;
    return StartBody();
}

bool HttpDownload::StartBody() {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // A 304 counts as success only if there is a copy it can refer to; otherwise it is returned as
    // 304.
    if (status == 304 && _copyTime) {
        _statusWithoutBody = 200;
        return false;
    }
    if (status != 200) {
        _statusWithoutBody = static_cast<int>(status);
        return false;
    }
    curl_off_t lastModified = -1;
    curl_easy_getinfo(_easy, CURLINFO_FILETIME_T, &lastModified);
    // Without a Last-Modified nothing shows the copy is current: the answer's body replaces it.
    if (_copyTime && lastModified >= 0 && lastModified <= *_copyTime) {
        _statusWithoutBody = 200;
        return false;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An announced size over the limit is refused before anything is created on disk. A length of
    // -1 means unknown and passes.
    if (length >= 0 && static_cast<std::uint64_t>(length) > _settings.sizeLimit) {
        throw ObjectTooLargeError(_shownUrl + ": " + std::to_string(length) + " bytes, more than " +
                                  std::to_string(_settings.sizeLimit));
    }
    CreateTemporary();
    // An unknown length is stored as -1, so Percent keeps returning none.
    _announcedLength.store(length, std::memory_order_release);
    return true;
}

bool HttpDownload::OnBodyData(const char* data, std::size_t size) {
    if (_cancelRequested.load(std::memory_order_acquire) || _temporaryFd < 0) {
        return false;
    }
    // Counted before writing, so the block that crosses the limit is not written. A body of
    // exactly sizeLimit bytes is accepted.
    _written += size;
    if (_written > _settings.sizeLimit) {
        throw ObjectTooLargeError(_shownUrl + ": more than " + std::to_string(_settings.sizeLimit) +
                                  " bytes");
    }
    if (!WriteAll(_temporaryFd, data, size)) {
        throw FileError("cannot write", _folder->Path() / _temporaryName, errno);
    }
    // _written is the worker's own count; this is the copy that Percent reads from other threads.
    _bytesWritten.store(_written, std::memory_order_relaxed);
    return true;
}

void HttpDownload::CreateTemporary() {
    _folder = NoFollowFolder::Open(_target.folder, _target.relative.parent_path(),
                                   NoFollowFolder::Missing::Create);
    // O_EXCL makes the open fail when the name is taken, so an existing file is not overwritten
    // and another random name is tried, up to 100 times.
    for (int attempt = 0; attempt < 100 && _temporaryFd < 0; ++attempt) {
        _temporaryName = TemporaryName();
        _temporaryFd = ::openat(_folder->Descriptor(), _temporaryName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (_temporaryFd < 0 && errno != EEXIST) {
            // errno is saved first because later calls may change it. The name is cleared so that
            // DiscardTemporary does not delete a file this download did not create.
            const int error = errno;
            _temporaryName.clear();
            throw FileError("cannot create a file in", _folder->Path(), error);
        }
    }
    if (_temporaryFd < 0) {
        _temporaryName.clear();
        throw FileError("cannot create a file in", _folder->Path(), EEXIST);
    }
}

void HttpDownload::PutInPlace(std::time_t lastModified) {
    const std::filesystem::path temporaryPath = _folder->Path() / _temporaryName;
    if (lastModified >= 0) {
        // The access time becomes now and the modification time the server's, which the next
        // request sends as its condition.
        const timespec times[2] = {{0, UTIME_NOW}, {lastModified, 0}};
        if (::futimens(_temporaryFd, times) != 0) {
            throw FileError("cannot set the time of", temporaryPath, errno);
        }
    }
    // Given up before closing, so DiscardTemporary does not close the same number again, even when
    // close fails.
    const int fd = _temporaryFd;
    _temporaryFd = -1;
    // Some file systems report a failed write only on close, so the result is tested before the
    // old copy is replaced.
    if (::close(fd) != 0) {
        throw FileError("cannot write", temporaryPath, errno);
    }
    // Last chance for a cancel: once renamed, the file counts as downloaded.
    if (_cancelRequested.load(std::memory_order_acquire)) {
        throw engine::OperationCancelled();
    }
    const std::string name = _target.relative.filename().string();
    // Both names are in the same open folder, so the rename swaps the file in one step and readers
    // see either the old copy or the whole new one.
    if (::renameat(_folder->Descriptor(), _temporaryName.c_str(), _folder->Descriptor(),
                   name.c_str()) != 0) {
        throw FileError("cannot replace", _target.Full(), errno);
    }
    _temporaryName.clear();
}

// Runs after success as well, when both fields are already reset and nothing is left to do.
void HttpDownload::DiscardTemporary() {
    if (_temporaryFd >= 0) {
        ::close(_temporaryFd);
        _temporaryFd = -1;
    }
    if (!_temporaryName.empty() && _folder) {
        ::unlinkat(_folder->Descriptor(), _temporaryName.c_str(), 0);
        _temporaryName.clear();
    }
}
