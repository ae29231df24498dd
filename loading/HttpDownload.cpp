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
#include "engine/core/Log.h"
#include "loading/HttpRequestError.h"
#include "loading/KeyCollisionError.h"
#include "loading/ObjectTooLargeError.h"
#include "loading/UrlDisplay.h"

namespace {

// Large reads keep the per-call cost small against the network; memory stays flat anyway.
constexpr long ReceiveBufferBytes = 256 * 1024;
// How long the worker sleeps in one wait when nothing happens; a cancel wakes it at once.
constexpr int IdleWaitMilliseconds = 1000;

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

// ".download-<12 hex digits>.part", in the private folder, where no key reaches.
constexpr std::string_view TemporaryPrefix = ".download-";
constexpr std::string_view TemporarySuffix = ".part";
constexpr std::size_t TemporaryDigits = 12;
constexpr const char* TemporaryFolderName = "partial";
constexpr const char* ValidatorFolderName = "validators";
// A Last-Modified longer than this is not kept: no copy is asked for with a condition then.
constexpr std::size_t LongestValidator = 200;
constexpr std::size_t LongestValidatorFile = 4096;

std::string TemporaryName() {
    thread_local std::mt19937_64 random(std::random_device{}());
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name(TemporaryPrefix);
    std::uint64_t bits = random();
    for (std::size_t i = 0; i < TemporaryDigits; ++i, bits >>= 4) {
        name += Digits[bits & 0xF];
    }
    return name + std::string(TemporarySuffix);
}

std::string WithoutLineEnd(const char* line, std::size_t size) {
    while (size > 0 && (line[size - 1] == '\n' || line[size - 1] == '\r')) {
        --size;
    }
    return std::string(line, size);
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// Validator files are named by a hash of the key: one flat folder, whatever the key's parts.
std::string ValidatorNameOf(const std::string& key) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char c : key) {
        hash = (hash ^ c) * 0x100000001b3;
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name(16, '0');
    for (std::size_t i = 0; i < 16; ++i, hash >>= 4) {
        name[15 - i] = Digits[hash & 0xF];
    }
    return name;
}

// What was kept beside a copy: its key (to tell a hash collision), size and Last-Modified.
struct KeptValidator {
    std::uint64_t size = 0;
    std::string lastModified;
};

std::optional<KeptValidator> ReadValidator(const std::filesystem::path& privateFolder,
                                           const std::string& name, const std::string& key) {
    std::optional<NoFollowFolder> folder;
    try {
        folder =
            NoFollowFolder::Open(privateFolder, ValidatorFolderName, NoFollowFolder::Missing::Fail);
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
    if (!folder) {
        return std::nullopt;
    }
    const int fd = ::openat(folder->Descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) <= LongestValidatorFile) {
        text.resize(static_cast<std::size_t>(info.st_size));
        if (::read(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            text.clear();
        }
    }
    ::close(fd);
    // "<key>\n<size>\n<last-modified>\n"
    const std::size_t keyEnd = text.find('\n');
    const std::size_t sizeEnd = keyEnd == std::string::npos ? keyEnd : text.find('\n', keyEnd + 1);
    if (sizeEnd == std::string::npos || text.back() != '\n' ||
        std::string_view(text).substr(0, keyEnd) != key) {
        return std::nullopt;
    }
    KeptValidator kept;
    const std::string size = text.substr(keyEnd + 1, sizeEnd - keyEnd - 1);
    if (size.empty() || size.size() > 19 ||
        !std::all_of(size.begin(), size.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    kept.size = std::stoull(size);
    kept.lastModified = text.substr(sizeEnd + 1, text.size() - sizeEnd - 2);
    if (kept.lastModified.find('\n') != std::string::npos) {
        return std::nullopt;
    }
    return kept;
}

// Two Last-Modified values name the same moment: equal as sent, or as read.
bool SameTime(const std::string& answer, const std::string& kept) {
    if (answer.empty()) {
        return false;
    }
    if (answer == kept) {
        return true;
    }
    const std::time_t a = curl_getdate(answer.c_str(), nullptr);
    return a >= 0 && a == curl_getdate(kept.c_str(), nullptr);
}

}  // namespace

HttpDownload::HttpDownload(std::string url, FileInFolder target, DownloadSettings settings)
    : _url(std::move(url)),
      _shownUrl(UrlDisplay::WithoutCredentials(_url)),
      _target(std::move(target)),
      _settings(std::move(settings)),
      _privateFolder(PrivateFolder(_target.folder)),
      _validatorName(ValidatorNameOf(_target.relative.generic_string())) {
    InitialiseCurlOnce();
    _multi = curl_multi_init();
    if (_multi == nullptr) {
        throw HttpRequestError("cannot start the HTTP client");
    }
}

HttpDownload::~HttpDownload() {
    Cancel();
    if (_worker.joinable()) {
        _worker.join();
    }
    curl_multi_cleanup(_multi);
}

void HttpDownload::Start() {
    // A transfer, not work that hands its result over soon: no frame waits for it.
    _worker = std::thread([this, running = engine::BackgroundWork::TransferScope()] { Run(); });
}

void HttpDownload::Cancel() {
    _cancelRequested.store(true, std::memory_order_release);
    curl_multi_wakeup(_multi);
}

std::optional<int> HttpDownload::Percent() const {
    const std::int64_t length = _announcedLength.load(std::memory_order_acquire);
    if (length <= 0) {
        return std::nullopt;
    }
    const float written = static_cast<float>(_bytesWritten.load(std::memory_order_relaxed));
    return static_cast<int>(written * 100.0f / static_cast<float>(length));
}

int HttpDownload::Result() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    return _status;
}

std::filesystem::path HttpDownload::PrivateFolder(const std::filesystem::path& cacheFolder) {
    std::filesystem::path folder = cacheFolder.lexically_normal();
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    return folder.parent_path() / (folder.filename().string() + "-private");
}

int HttpDownload::RemoveLeftovers(const std::filesystem::path& cacheFolder) {
    int removed = 0;
    const std::filesystem::path privateFolder = PrivateFolder(cacheFolder);
    // Everything in the temporary folder, and unfinished validator files (their names begin
    // with a dot, which no hash name does).
    for (const char* inner : {TemporaryFolderName, ValidatorFolderName}) {
        const bool all = std::string_view(inner) == TemporaryFolderName;
        std::error_code error;
        std::filesystem::directory_iterator entry(privateFolder / inner, error);
        for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            std::error_code ignored;
            if ((all || entry->path().filename().string().starts_with(".")) &&
                entry->symlink_status(ignored).type() == std::filesystem::file_type::regular &&
                std::filesystem::remove(entry->path(), ignored)) {
                ++removed;
            }
        }
    }
    return removed;
}

void HttpDownload::Run() {
    try {
        _status = Transfer();
    } catch (...) {
        _failure = std::current_exception();
    }
    DiscardTemporary();
    _finished.store(true, std::memory_order_release);
}

std::optional<NoFollowFolder> HttpDownload::OpenTargetFolder(
    NoFollowFolder::Missing missing) const {
    try {
        return NoFollowFolder::Open(_target.folder, _target.relative.parent_path(), missing);
    } catch (const std::filesystem::filesystem_error& failure) {
        if (failure.code() == std::errc::not_a_directory &&
            failure.path1().lexically_normal() != _target.folder.lexically_normal()) {
            throw KeyCollisionError("another key's file, " + failure.path1().string() +
                                    ", stands where its folder must be");
        }
        throw;
    }
}

int HttpDownload::Transfer() {
    if (auto folder = OpenTargetFolder(NoFollowFolder::Missing::Fail)) {
        ExamineCopy(*folder);
    } else {
        ForgetValidator();
    }

    std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) {
        throw HttpRequestError("cannot start the HTTP client");
    }
    _easy = easy.get();
    char errorText[CURL_ERROR_SIZE] = {};
    Configure(easy.get(), errorText);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, curl_slist_free_all);
    if (_condition) {
        // The kept value as the server sent it: no round trip through a clock.
        headers.reset(curl_slist_append(nullptr, ("If-Modified-Since: " + *_condition).c_str()));
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    }

    curl_multi_add_handle(_multi, easy.get());
    std::optional<CURLcode> outcome;
    while (!outcome && !_cancelRequested.load(std::memory_order_acquire)) {
        int running = 0;
        CURLMcode step = curl_multi_perform(_multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                outcome = message->data.result;
            }
        }
        if (step == CURLM_OK && !outcome) {
            step = curl_multi_poll(_multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
        if (step != CURLM_OK) {
            curl_multi_remove_handle(_multi, easy.get());
            throw HttpRequestError(_shownUrl + ": " + curl_multi_strerror(step));
        }
    }
    curl_multi_remove_handle(_multi, easy.get());

    if (!outcome || _cancelRequested.load(std::memory_order_acquire)) {
        throw engine::OperationCancelled();
    }
    if (_callbackFailure) {
        std::rethrow_exception(_callbackFailure);
    }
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
    if (!_decided || _temporaryFd < 0) {
        throw HttpRequestError(_shownUrl + ": the answer ended before its headers");
    }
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
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, _settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, _settings.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, _settings.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, _settings.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, _settings.timeLimitSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_settings.sizeLimit));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "addon-catalogue");
    curl_easy_setopt(easy, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpDownload::HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpDownload::BodyCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

std::size_t HttpDownload::HeaderCallback(char* data, std::size_t size, std::size_t count,
                                         void* self) {
    const std::size_t bytes = size * count;
    auto* download = static_cast<HttpDownload*>(self);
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

bool HttpDownload::OnHeaderLine(const char* line, std::size_t size) {
    if (_cancelRequested.load(std::memory_order_acquire)) {
        return false;
    }
    const std::string text = WithoutLineEnd(line, size);
    if (text.rfind("HTTP/", 0) == 0) {
        _locationSeen = false;
        _answerLastModified.clear();
        return true;
    }
    if (!text.empty()) {
        _locationSeen = _locationSeen || ::strncasecmp(text.c_str(), "location:", 9) == 0;
        constexpr std::string_view LastModified = "last-modified:";
        if (::strncasecmp(text.c_str(), LastModified.data(), LastModified.size()) == 0) {
            _answerLastModified = Trimmed(std::string_view(text).substr(LastModified.size()));
        }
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
    if (status == 304 && _condition) {
        _statusWithoutBody = 200;
        return false;
    }
    if (status != 200) {
        _statusWithoutBody = static_cast<int>(status);
        return false;
    }
    // A server that ignores If-Modified-Since answers 200 with the Last-Modified it had: the copy
    // is that object. Any other 200 (a later, an earlier or no Last-Modified) replaces it.
    if (_condition && SameTime(_answerLastModified, *_condition)) {
        _statusWithoutBody = 200;
        return false;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0 && static_cast<std::uint64_t>(length) > _settings.sizeLimit) {
        throw ObjectTooLargeError(_shownUrl + ": " + std::to_string(length) + " bytes, more than " +
                                  std::to_string(_settings.sizeLimit));
    }
    CreateTemporary();
    _announcedLength.store(length, std::memory_order_release);
    return true;
}

bool HttpDownload::OnBodyData(const char* data, std::size_t size) {
    if (_cancelRequested.load(std::memory_order_acquire) || _temporaryFd < 0) {
        return false;
    }
    _written += size;
    if (_written > _settings.sizeLimit) {
        throw ObjectTooLargeError(_shownUrl + ": more than " + std::to_string(_settings.sizeLimit) +
                                  " bytes");
    }
    if (!WriteAll(_temporaryFd, data, size)) {
        throw FileError("cannot write", _temporaryFolder->Path() / _temporaryName, errno);
    }
    _bytesWritten.store(_written, std::memory_order_relaxed);
    return true;
}

void HttpDownload::ExamineCopy(const NoFollowFolder& folder) {
    const std::string name = _target.relative.filename().string();
    struct stat info {};
    const bool exists =
        ::fstatat(folder.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        throw KeyCollisionError("its place, " + _target.Full().string() +
                                ", is a folder of other keys");
    }
    // A link in the file's place is no copy: it is replaced, never followed.
    if (!exists || !S_ISREG(info.st_mode)) {
        ForgetValidator();
        return;
    }
    const std::optional<KeptValidator> kept =
        ReadValidator(_privateFolder, _validatorName, _target.relative.generic_string());
    std::optional<std::string> problem;
    if (kept && kept->size != static_cast<std::uint64_t>(info.st_size)) {
        problem = std::to_string(info.st_size) + " bytes where " + std::to_string(kept->size) +
                  " were written";
    } else if (_settings.copyCheck) {
        problem = _settings.copyCheck(_target.Full());
    }
    if (problem) {
        engine::Log::Warning(_target.Full().string() + ": the cached copy is damaged (" + *problem +
                             "); it is deleted and fetched again");
        if (::unlinkat(folder.Descriptor(), name.c_str(), 0) != 0 && errno != ENOENT) {
            throw FileError("cannot delete the damaged copy", _target.Full(), errno);
        }
        ForgetValidator();
        return;
    }
    if (kept && !kept->lastModified.empty()) {
        _condition = kept->lastModified;
    }
}

void HttpDownload::CreateTemporary() {
    _folder = OpenTargetFolder(NoFollowFolder::Missing::Create);
    _temporaryFolder =
        NoFollowFolder::Open(_privateFolder, TemporaryFolderName, NoFollowFolder::Missing::Create);
    for (int attempt = 0; attempt < 100 && _temporaryFd < 0; ++attempt) {
        _temporaryName = TemporaryName();
        _temporaryFd = ::openat(_temporaryFolder->Descriptor(), _temporaryName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (_temporaryFd < 0 && errno != EEXIST) {
            const int error = errno;
            _temporaryName.clear();
            throw FileError("cannot create a file in", _temporaryFolder->Path(), error);
        }
    }
    if (_temporaryFd < 0) {
        _temporaryName.clear();
        throw FileError("cannot create a file in", _temporaryFolder->Path(), EEXIST);
    }
}

void HttpDownload::PutInPlace(std::time_t lastModified) {
    const std::filesystem::path temporaryPath = _temporaryFolder->Path() / _temporaryName;
    if (lastModified >= 0) {
        // Shown as the copy's time, never later than now; the validator itself is kept apart.
        const timespec times[2] = {{0, UTIME_NOW}, {std::min(lastModified, std::time(nullptr)), 0}};
        if (::futimens(_temporaryFd, times) != 0) {
            throw FileError("cannot set the time of", temporaryPath, errno);
        }
    }
    const int fd = _temporaryFd;
    _temporaryFd = -1;
    if (::close(fd) != 0) {
        throw FileError("cannot write", temporaryPath, errno);
    }
    // Last chance for a cancel: once renamed, the file counts as downloaded.
    if (_cancelRequested.load(std::memory_order_acquire)) {
        throw engine::OperationCancelled();
    }
    // From here until the new validator is written, the copy has none: an interrupted run leaves
    // a copy that is fetched again without a condition.
    ForgetValidator();
    const std::string name = _target.relative.filename().string();
    if (::renameat(_temporaryFolder->Descriptor(), _temporaryName.c_str(), _folder->Descriptor(),
                   name.c_str()) != 0) {
        throw FileError("cannot replace", _target.Full(), errno);
    }
    _temporaryName.clear();
    KeepValidator();
}

void HttpDownload::DiscardTemporary() {
    if (_temporaryFd >= 0) {
        ::close(_temporaryFd);
        _temporaryFd = -1;
    }
    if (!_temporaryName.empty() && _temporaryFolder) {
        ::unlinkat(_temporaryFolder->Descriptor(), _temporaryName.c_str(), 0);
        _temporaryName.clear();
    }
}

// A validator that cannot be removed would vouch for a copy it does not describe: that fails the
// download.
void HttpDownload::ForgetValidator() {
    if (auto folder = NoFollowFolder::Open(_privateFolder, ValidatorFolderName,
                                           NoFollowFolder::Missing::Fail)) {
        if (::unlinkat(folder->Descriptor(), _validatorName.c_str(), 0) != 0 && errno != ENOENT) {
            throw FileError("cannot delete", folder->Path() / _validatorName, errno);
        }
    }
}

void HttpDownload::KeepValidator() {
    const std::string& lastModified =
        _answerLastModified.size() <= LongestValidator ? _answerLastModified : std::string();
    const std::string text = _target.relative.generic_string() + "\n" + std::to_string(_written) +
                             "\n" + lastModified + "\n";
    std::string temporary;
    try {
        auto folder = NoFollowFolder::Open(_privateFolder, ValidatorFolderName,
                                           NoFollowFolder::Missing::Create);
        temporary = "." + TemporaryName();
        const int fd = ::openat(folder->Descriptor(), temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            throw FileError("cannot create a file in", folder->Path(), errno);
        }
        const bool written = WriteAll(fd, text.data(), text.size());
        const int error = errno;
        if (::close(fd) != 0 || !written) {
            ::unlinkat(folder->Descriptor(), temporary.c_str(), 0);
            throw FileError("cannot write", folder->Path() / temporary, written ? errno : error);
        }
        if (::renameat(folder->Descriptor(), temporary.c_str(), folder->Descriptor(),
                       _validatorName.c_str()) != 0) {
            const int renameError = errno;
            ::unlinkat(folder->Descriptor(), temporary.c_str(), 0);
            throw FileError("cannot replace", folder->Path() / _validatorName, renameError);
        }
    } catch (const std::filesystem::filesystem_error& failure) {
        // The copy is whole; without its validator the next run only fetches it again.
        engine::Log::Warning(std::string("the validator of ") + _target.Full().string() +
                             " is not kept: " + failure.what());
    }
}
