/*
 * Fetches one URL into a file under the cache folder, with conditional requests, resumption of
 * partial bodies and checks of size and digest. Submit hands three steps to the shared transfer
 * engine: Examine looks at the disk, Begin builds the libcurl request, End judges the outcome and
 * cleans up. During the transfer libcurl callbacks read headers and write the body to a file in a
 * private sibling folder, which PutInPlace renames over the target. The steps share plain members,
 * so they rely on running one after another; Cancel and Percent use atomics. Result rethrows a
 * stored failure.
 */
#include "loading/HttpDownload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Log.h"
#include "loading/ContentMismatchError.h"
#include "loading/HttpRequestError.h"
#include "loading/KeyCollisionError.h"
#include "loading/ObjectTooLargeError.h"
#include "loading/UrlDisplay.h"

namespace catalogue {

namespace {

// Large reads keep the per-call cost small against the network; memory stays flat anyway.
constexpr long ReceiveBufferBytes = 256 * 1024;

std::filesystem::filesystem_error FileError(const char* what, const std::filesystem::path& path,
                                            int error) {
    return std::filesystem::filesystem_error(what, path,
                                             std::error_code(error, std::generic_category()));
}

// A write may take only part of the data, so this goes on from where the last one stopped. On
// false, errno still holds the reason and part of the data may already be in the file.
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
// ReadSmallFile treats a longer file as unreadable, which bounds the memory a validator file can
// claim.
constexpr std::size_t LongestValidatorFile = 4096;
// A partial body kept for resuming: "<key hash>.resume", its validator "<key hash>.resume-from".
constexpr std::string_view PartialSuffix = ".resume";
constexpr std::string_view PartialValidatorSuffix = ".resume-from";

// The size test comes first so that a text shorter than the prefix is never taken for a match.
bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           ::strncasecmp(text.c_str(), prefix.data(), prefix.size()) == 0;
}

// "bytes FIRST-LAST/TOTAL": the first byte, or none.
std::optional<std::uint64_t> RangeStart(const std::string& contentRange) {
    constexpr std::string_view Bytes = "bytes ";
    if (!StartsWithIgnoringCase(contentRange, Bytes)) {
        return std::nullopt;
    }
    std::uint64_t first = 0;
    std::size_t at = Bytes.size();
    const std::size_t digitsStart = at;
    // Nineteen digits fit in 64 bits, so the sum cannot overflow. A twenty-digit number stops here
    // with a digit where the "-" must be and yields none.
    while (at < contentRange.size() && at - digitsStart < 19 && contentRange[at] >= '0' &&
           contentRange[at] <= '9') {
        first = first * 10 + static_cast<std::uint64_t>(contentRange[at] - '0');
        ++at;
    }
    if (at == digitsStart || at >= contentRange.size() || contentRange[at] != '-') {
        return std::nullopt;
    }
    return first;
}

// Returns an empty text for a file that is missing, a link, not regular, too long or not read in
// full; callers treat all of these as no validator.
std::string ReadSmallFile(int folderFd, const std::string& name) {
    const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return {};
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
    return text;
}

std::string TemporaryName() {
    // One generator per thread, so concurrent downloads need no lock. Twelve digits use 48 of the
    // 64 random bits; a name already taken is left to the caller's O_EXCL open to detect.
    thread_local std::mt19937_64 random(std::random_device{}());
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name(TemporaryPrefix);
    std::uint64_t bits = random();
    for (std::size_t i = 0; i < TemporaryDigits; ++i, bits >>= 4) {
        name += Digits[bits & 0xF];
    }
    return name + std::string(TemporarySuffix);
}

// The blank line that ends a header block comes out as an empty text, which is what OnHeaderLine
// looks for.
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
    // Bytes are taken as unsigned, so a key with non-ASCII characters gets the same name whether
    // or not the platform's char is signed.
    for (unsigned char c : key) {
        hash = (hash ^ c) * 0x100000001b3;
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name(16, '0');
    for (std::size_t i = 0; i < 16; ++i, hash >>= 4) {
        // Filled from the right, as the lowest four bits are the last digit. The name is always 16
        // hex digits, with leading zeros kept.
        name[15 - i] = Digits[hash & 0xF];
    }
    return name;
}

// What was kept beside a copy: its key (to tell a hash collision), size and Last-Modified.
struct KeptValidator {
    std::uint64_t size = 0;
    std::string lastModified;
};

// Gives the kept values only when the file is well formed and was written for this very key;
// anything else reads as no validator, which costs an unconditional fetch but is no error.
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
    const std::string text = ReadSmallFile(folder->Descriptor(), name);
    if (text.empty()) {
        return std::nullopt;
    }
    // "<key>\n<size>\n<last-modified>\n"
    const std::size_t keyEnd = text.find('\n');
    // For "maps/a.zip", 1000 bytes, keyEnd is 10 and sizeEnd is 15: the size is the four
    // characters from 11, and the Last-Modified runs from 16 to just before the final line end.
    const std::size_t sizeEnd = keyEnd == std::string::npos ? keyEnd : text.find('\n', keyEnd + 1);
    if (sizeEnd == std::string::npos || text.back() != '\n' ||
        std::string_view(text).substr(0, keyEnd) != key) {
        return std::nullopt;
    }
    KeptValidator kept;
    const std::string size = text.substr(keyEnd + 1, sizeEnd - keyEnd - 1);
    // At most 19 digits, so std::stoull below can neither overflow nor meet a character it would
    // reject.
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
    // curl_getdate gives -1 for a text it cannot read. Testing a for that keeps two unreadable
    // values from passing as the same moment.
    const std::time_t a = curl_getdate(answer.c_str(), nullptr);
    return a >= 0 && a == curl_getdate(kept.c_str(), nullptr);
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. _url,
// _target and _validatorName must therefore stay declared ahead of the members computed from them.
HttpDownload::HttpDownload(std::string url, FileInFolder target, DownloadSettings settings)
    : _url(std::move(url)),
      _shownUrl(UrlDisplay::WithoutCredentials(_url)),
      _target(std::move(target)),
      _settings(std::move(settings)),
      _privateFolder(PrivateFolder(_target.folder)),
      _validatorName(ValidatorNameOf(_target.relative.generic_string())),
      _partialName(_validatorName + std::string(PartialSuffix)),
      _partialValidatorName(_validatorName + std::string(PartialValidatorSuffix)) {}

// The callbacks given to the transfer engine hold a bare this, so the object must outlive them: it
// asks for a cancel and then blocks until End has marked the download finished. Without a Start
// nothing would ever set that mark, hence the test.
HttpDownload::~HttpDownload() {
    Cancel();
    if (_started) {
        std::unique_lock lock(_finishMutex);
        _finishedChanged.wait(lock, [&] { return _finished.load(std::memory_order_acquire); });
    }
}

// One object serves one download: nothing here clears the _finished, _failure or _restarted of an
// earlier run. The repeat from zero goes through Submit directly.
void HttpDownload::Start() {
    _started = true;
    Submit();
}

void HttpDownload::Submit() {
    // A transfer, not work that hands its result over soon: no frame waits for it. Its checks on
    // disk count with it, as they lead to no result of their own.
    auto running = std::make_shared<engine::BackgroundWork::TransferScope>();
    TransferEngine& transfers = TransferEngine::Shared();
    _job.store(
        transfers.Submit({.begin = [this] { return Begin(); },
                          .end = [this, running](std::optional<CURLcode> result) { End(result); },
                          .prepare = [this] { Examine(); }},
                         _settings.priority),
        std::memory_order_release);
    // A Cancel that ran before the job id was stored found 0 and had nothing to cancel, so the
    // flag is looked at once more now that the id is known.
    if (_cancelRequested.load(std::memory_order_acquire)) {
        transfers.Cancel(_job.load(std::memory_order_acquire));
    }
}

void HttpDownload::SetPriority(TransferPriority priority) {
    if (const TransferEngine::Id job = _job.load(std::memory_order_acquire); job != 0) {
        TransferEngine::Shared().SetPriority(job, priority);
    }
}

void HttpDownload::Cancel() {
    // The flag is set before the job is looked up. Examine, Begin, the callbacks and Finish test
    // it themselves, so a cancel also takes hold between two steps.
    _cancelRequested.store(true, std::memory_order_release);
    if (const TransferEngine::Id job = _job.load(std::memory_order_acquire); job != 0) {
        TransferEngine::Shared().Cancel(job);
    }
}

// None while the length is unknown (-1) or zero, which also avoids a division by zero. The
// fraction is cut off: 999 of 1000 bytes is 99. For a resumed body both numbers include the kept
// part, so 600 kept and 150 new bytes of 1000 show as 75.
std::optional<int> HttpDownload::Percent() const {
    const std::int64_t length = _announcedLength.load(std::memory_order_acquire);
    if (length <= 0) {
        return std::nullopt;
    }
    const float written = static_cast<float>(_bytesWritten.load(std::memory_order_relaxed));
    return static_cast<int>(written * 100.0f / static_cast<float>(length));
}

// _failure and _status are plain members that End writes before its release store to _finished;
// read them only once the download is known to be finished. The status is 200 for a new copy and
// also for a kept one that is still current; other final answers, such as 404, are returned and
// not thrown.
int HttpDownload::Result() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    return _status;
}

std::filesystem::path HttpDownload::PrivateFolder(const std::filesystem::path& cacheFolder) {
    // "data/cache/" normalises to a path with an empty last part, which is dropped first, so that
    // with or without the slash the result is "data/cache-private". Being a sibling, the folder
    // lies outside the reach of keys and normally on the same file system, which the final rename
    // needs.
    std::filesystem::path folder = cacheFolder.lexically_normal();
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    return folder.parent_path() / (folder.filename().string() + "-private");
}

// Returns how many files were deleted. It also deletes temporary files that a running download is
// still writing, so it must not run while downloads into this cache folder are under way.
int HttpDownload::RemoveLeftovers(const std::filesystem::path& cacheFolder) {
    int removed = 0;
    const std::filesystem::path privateFolder = PrivateFolder(cacheFolder);
    // Everything in the temporary folder but partial bodies worth resuming, and unfinished
    // validator files (their names begin with a dot, which no hash name does).
    const auto staleBefore =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * StalePartialDays);
    // A body and its validator are worth keeping only as a pair. Both halves are tested for age
    // whichever one is asked about, so both get the same verdict. "X.resume" looks for
    // "X.resume-from" and the other way round.
    const auto worthResuming = [&](const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        std::filesystem::path partner = file;
        if (name.ends_with(PartialSuffix)) {
            partner.replace_filename(
                name + std::string(PartialValidatorSuffix.substr(PartialSuffix.size())));
        } else if (name.ends_with(PartialValidatorSuffix)) {
            partner.replace_filename(name.substr(0, name.size() - PartialValidatorSuffix.size()) +
                                     std::string(PartialSuffix));
        } else {
            return false;
        }
        std::error_code ignored;
        // On an error last_write_time gives the smallest time there is, so a file whose age cannot
        // be read counts as stale.
        return std::filesystem::symlink_status(partner, ignored).type() ==
                   std::filesystem::file_type::regular &&
               std::filesystem::last_write_time(file, ignored) >= staleBefore &&
               std::filesystem::last_write_time(partner, ignored) >= staleBefore;
    };
    for (const char* inner : {TemporaryFolderName, ValidatorFolderName}) {
        const bool all = std::string_view(inner) == TemporaryFolderName;
        std::error_code error;
        std::filesystem::directory_iterator entry(privateFolder / inner, error);
        // A folder that does not exist sets the error and the loop is skipped. The non-throwing
        // increment ends the walk on a failure and keeps the count reached so far.
        for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            std::error_code ignored;
            if ((all || entry->path().filename().string().starts_with(".")) &&
                entry->symlink_status(ignored).type() == std::filesystem::file_type::regular &&
                !(all && worthResuming(entry->path())) &&
                std::filesystem::remove(entry->path(), ignored)) {
                ++removed;
            }
        }
    }
    return removed;
}

// Settles from the disk what the request will ask for: _condition when a copy may still be
// current, _resumeFrom when a partial body can be continued. BuildRequest reads both, so this has
// to come before Begin.
void HttpDownload::Examine() {
    if (_cancelRequested.load(std::memory_order_acquire)) {
        return;
    }
    try {
        // A restart from zero begins as a first attempt would.
        _condition.reset();
        _written = 0;
        _resumeFrom = 0;
        _resumeValidator.clear();
        _keepPartial = false;
        _restartFromZero = false;
        _digest.reset();
        // Without the target's folder there can be no copy, so a validator still lying about
        // describes nothing and is removed.
        if (auto folder = OpenTargetFolder(NoFollowFolder::Missing::Fail)) {
            ExamineCopy(*folder);
        } else {
            ForgetValidator();
        }
        if (_settings.resume == DownloadSettings::Resume::Partial) {
            FindPartial();
            if (_resumeFrom > 0) {
                ReadKeptPart();
            }
        }
    } catch (...) {
        // Kept for Result rather than thrown into the engine. Begin sees it and starts no request,
        // and End leaves it as it is.
        _failure = std::current_exception();
    }
}

CURL* HttpDownload::Begin() {
    if (_cancelRequested.load(std::memory_order_acquire) || _failure) {
        return nullptr;
    }
    try {
        BuildRequest();
        return _easy;
    } catch (...) {
        _failure = std::current_exception();
        return nullptr;
    }
}

// Runs Finish unless an earlier step has failed, decides the fate of the partial body, releases
// the request, and then either submits the one repeat from zero or announces the end.
void HttpDownload::End(std::optional<CURLcode> result) {
    if (!_failure) {
        try {
            _status = Finish(result);
        } catch (const ContentMismatchError&) {
            // A body refused for its content or size would be refused again after resuming, so its
            // partial file goes too. After other failures, such as a lost connection, _keepPartial
            // stays as it was.
            _keepPartial = false;
            _failure = std::current_exception();
        } catch (const ObjectTooLargeError&) {
            _keepPartial = false;
            _failure = std::current_exception();
        } catch (...) {
            _failure = std::current_exception();
        }
    }
    // At most one repeat. It does not follow a failure or a cancel, which are final.
    const bool restart = _restartFromZero && !_restarted && !_failure &&
                         !_cancelRequested.load(std::memory_order_acquire);
    if (restart || !_keepPartial) {
        // Must come before DiscardTemporary: it looks at the open descriptor and name that
        // DiscardTemporary resets, and clears the _keepPartial that it reads.
        DropPartial();
    }
    DiscardTemporary();
    _easy = nullptr;
    // The handle goes before the header list, because libcurl uses the list in place and does not
    // copy it. Both are still needed by Finish above, which asks the handle for the file time.
    _easyHandle.reset();
    _headers.reset();
    if (restart) {
        _restarted = true;
        Submit();
        return;
    }
    // The lock is held across the notification so that the destructor, waiting on the same mutex,
    // cannot go on and destroy the condition variable while it is still being notified. Nothing
    // may touch the object after this block.
    std::lock_guard lock(_finishMutex);
    _finished.store(true, std::memory_order_release);
    _finishedChanged.notify_all();
}

std::optional<NoFollowFolder> HttpDownload::OpenTargetFolder(
    NoFollowFolder::Missing missing) const {
    try {
        return NoFollowFolder::Open(_target.folder, _target.relative.parent_path(), missing);
    } catch (const std::filesystem::filesystem_error& failure) {
        // With the key "a" stored as a file, the key "a/b" needs a folder where that file stands.
        // This is told apart from a cache folder that is itself not a directory, which stays an
        // ordinary file system error.
        if (failure.code() == std::errc::not_a_directory &&
            failure.path1().lexically_normal() != _target.folder.lexically_normal()) {
            throw KeyCollisionError("another key's file, " + failure.path1().string() +
                                    ", stands where its folder must be");
        }
        throw;
    }
}

// Clears what the last answer left behind, then makes a fresh handle. The digest and the byte
// counts are not touched here: Examine has set them, and the digest may already cover the kept
// part.
void HttpDownload::BuildRequest() {
    _answerLastModified.clear();
    _answerEtag.clear();
    _answerContentRange.clear();
    _locationSeen = false;
    _decided = false;
    _statusWithoutBody.reset();
    _callbackFailure = nullptr;
    _errorText[0] = '\0';

    _easyHandle.reset(curl_easy_init());
    if (!_easyHandle) {
        throw HttpRequestError("cannot start the HTTP client");
    }
    _easy = _easyHandle.get();
    Configure(_easy, _errorText);
    // A resume takes precedence over the condition, so one request never carries both. If-Range
    // lets the server choose: 206 with the rest if the validator still matches, else 200 with the
    // whole body.
    if (_resumeFrom > 0) {
        // The rest of the body the partial file was begun with, or the whole of a changed one.
        const std::string range = std::to_string(_resumeFrom) + "-";
        // libcurl copies string options, so the local text may go out of scope.
        curl_easy_setopt(_easy, CURLOPT_RANGE, range.c_str());
        _headers.reset(curl_slist_append(nullptr, ("If-Range: " + _resumeValidator).c_str()));
    } else if (_condition) {
        // The kept value as the server sent it: no round trip through a clock.
        _headers.reset(curl_slist_append(nullptr, ("If-Modified-Since: " + *_condition).c_str()));
    }
    if (_headers) {
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers.get());
    }
}

// Turns the outcome into a status or an exception. The order of the tests matters: a callback that
// stops the transfer makes libcurl report a write error, so the real reasons recorded by the
// callbacks are looked at before libcurl's own code.
int HttpDownload::Finish(std::optional<CURLcode> outcome) {
    if (!outcome || _cancelRequested.load(std::memory_order_acquire)) {
        throw engine::OperationCancelled();
    }
    if (_callbackFailure) {
        std::rethrow_exception(_callbackFailure);
    }
    // The 0 is only a filler: End sees the same flag and submits the repeat.
    if (_restartFromZero) {
        return 0;
    }
    // StartBody refuses a body it has no use for by returning false, and libcurl then reports
    // CURLE_WRITE_ERROR. With a status recorded, that is the expected end and no failure.
    if (_statusWithoutBody && (*outcome == CURLE_OK || *outcome == CURLE_WRITE_ERROR)) {
        return *_statusWithoutBody;
    }
    if (*outcome == CURLE_FILESIZE_EXCEEDED) {
        throw ObjectTooLargeError(_shownUrl + ": larger than " +
                                  std::to_string(_settings.sizeLimit) + " bytes");
    }
    if (*outcome != CURLE_OK) {
        std::string message = _shownUrl + ": " + curl_easy_strerror(*outcome);
        if (_errorText[0] != '\0') {
            message += std::string(" (") + _errorText + ")";
        }
        throw HttpRequestError(message);
    }
    // The file is opened by StartBody, when the headers end, so an empty object passes this test
    // although no body data ever came.
    if (!_decided || _temporaryFd < 0) {
        throw HttpRequestError(_shownUrl + ": the answer ended before its headers");
    }
    // The checks stand before PutInPlace, so a body that fails them never replaces the copy
    // already there.
    CheckContent();
    curl_off_t lastModified = -1;
    curl_easy_getinfo(_easy, CURLINFO_FILETIME_T, &lastModified);
    // A resumed answer's time is that of the object it completes.
    if (lastModified < 0 && !_answerLastModified.empty()) {
        lastModified = curl_getdate(_answerLastModified.c_str(), nullptr);
    }
    PutInPlace(static_cast<std::time_t>(lastModified));
    return 200;
}

// Tests the whole object, kept part included: 600 resumed and 400 new bytes are compared as 1000.
// The size goes first, so a short body is reported as short and not as a wrong digest. Values the
// settings leave out are not checked.
void HttpDownload::CheckContent() {
    const ExpectedContent& expected = _settings.expected;
    if (expected.size && _written != *expected.size) {
        throw ContentMismatchError(_shownUrl + ": " + std::to_string(_written) +
                                   " bytes where the object list gives " +
                                   std::to_string(*expected.size) + "; the file is refused");
    }
    if (expected.sha256 && _digest && _digest->Finish() != *expected.sha256) {
        throw ContentMismatchError(_shownUrl + ": its SHA-256 digest is not the object list's " +
                                   Sha256::Hex(*expected.sha256) + "; the file is refused");
    }
}

void HttpDownload::Configure(CURL* easy, char* errorText) {
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    // libcurl writes into this buffer during the transfer and does not copy it, so it has to live
    // as long as the handle.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    // The first option limits the URL itself, the second the redirects; without the latter a
    // server could send the client on to another scheme.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, _settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, _settings.connectTimeoutSeconds);
    // The transfer is given up when it stays below this rate for the number of seconds on the next
    // line, so a stalled connection ends without waiting for the overall time limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, _settings.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, _settings.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, _settings.timeLimitSeconds);
    // Lets libcurl refuse an announced length that is too large; OnBodyData counts as well, for
    // bodies whose length is not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_settings.sizeLimit));
    // Keeps libcurl from using signals for its timeouts, which do not mix with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "addon-catalogue");
    // Without this request CURLINFO_FILETIME_T in Finish would stay at -1.
    curl_easy_setopt(easy, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpDownload::HeaderCallback);
    // libcurl keeps this bare pointer, so the object must not move while a request is under way.
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpDownload::BodyCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

std::size_t HttpDownload::HeaderCallback(char* data, std::size_t size, std::size_t count,
                                         void* self) {
    const std::size_t bytes = size * count;
    auto* download = static_cast<HttpDownload*>(self);
    // An exception must not pass through libcurl, which is C. It is stored for Finish to rethrow,
    // and returning 0 where some bytes were offered makes libcurl stop the transfer. BodyCallback
    // works the same way.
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

// Called once for each header line. It gathers the few fields that matter and, at the blank line
// that ends a block, decides whether this block is the final answer.
bool HttpDownload::OnHeaderLine(const char* line, std::size_t size) {
    if (_cancelRequested.load(std::memory_order_acquire)) {
        return false;
    }
    const std::string text = WithoutLineEnd(line, size);
    // Each answer in a chain of redirects or interim replies begins with its own status line. What
    // an earlier one said must not be taken for the final answer's.
    if (text.rfind("HTTP/", 0) == 0) {
        _locationSeen = false;
        _answerLastModified.clear();
        _answerEtag.clear();
        _answerContentRange.clear();
        return true;
    }
    if (!text.empty()) {
        _locationSeen = _locationSeen || ::strncasecmp(text.c_str(), "location:", 9) == 0;
        constexpr std::string_view LastModified = "last-modified:";
        if (::strncasecmp(text.c_str(), LastModified.data(), LastModified.size()) == 0) {
            _answerLastModified = Trimmed(std::string_view(text).substr(LastModified.size()));
        }
        constexpr std::string_view Etag = "etag:";
        if (StartsWithIgnoringCase(text, Etag)) {
            _answerEtag = Trimmed(std::string_view(text).substr(Etag.size()));
        }
        constexpr std::string_view ContentRange = "content-range:";
        if (StartsWithIgnoringCase(text, ContentRange)) {
            _answerContentRange = Trimmed(std::string_view(text).substr(ContentRange.size()));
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

// Decides from the final headers whether a body is wanted. It returns true only with a file open
// to receive it; false stops the transfer, with either _statusWithoutBody or _restartFromZero set
// to tell Finish why.
bool HttpDownload::StartBody() {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    if (status == 304 && _condition) {
        // Reported as 200, since the copy on disk is the current object and callers need not tell
        // the two cases apart.
        _statusWithoutBody = 200;
        return false;
    }
    // With 600 bytes kept, a 206 marked "bytes 0-999/1000" starts at the wrong place; appending it
    // would spoil the file. A 206 without a readable Content-Range is treated alike.
    if (_resumeFrom > 0 &&
        (status == 416 || (status == 206 && RangeStart(_answerContentRange) != _resumeFrom))) {
        // The kept part does not fit the object as it is now: the whole body, afresh.
        _restartFromZero = true;
        return false;
    }
    if (status == 206 && _resumeFrom > 0) {
        // A 206 announces only the length of the rest: 600 kept and 400 announced make a total of
        // 1000. An unknown rest leaves the total unknown.
        curl_off_t rest = -1;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &rest);
        OpenPartial(false);
        _announcedLength.store(rest >= 0 ? static_cast<std::int64_t>(_resumeFrom) + rest : -1,
                               std::memory_order_release);
        return true;
    }
    // From here on the answer is no continuation. Other statuses, such as 503, end below without
    // touching the partial file, so a later attempt can still resume it.
    _resumeFrom = 0;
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
    // The sign is tested first, because an unknown length of -1 would turn into a huge number when
    // cast. Refusing here saves fetching a body that could not be accepted.
    if (length >= 0 && static_cast<std::uint64_t>(length) > _settings.sizeLimit) {
        throw ObjectTooLargeError(_shownUrl + ": " + std::to_string(length) + " bytes, more than " +
                                  std::to_string(_settings.sizeLimit));
    }
    if (_settings.expected.size && length >= 0 &&
        static_cast<std::uint64_t>(length) != *_settings.expected.size) {
        throw ContentMismatchError(_shownUrl + ": " + std::to_string(length) +
                                   " bytes announced where the object list gives " +
                                   std::to_string(*_settings.expected.size) +
                                   "; the file is refused");
    }
    if (_settings.resume == DownloadSettings::Resume::Partial) {
        OpenPartial(true);
    } else {
        CreateTemporary();
    }
    if (_settings.expected.sha256) {
        // Begins a new digest even if one exists: ReadKeptPart may have fed it the old partial
        // body, which this whole body replaces.
        _digest.emplace();
    }
    _announcedLength.store(length, std::memory_order_release);
    return true;
}

// Counts and checks each piece before it is written, so no byte beyond the limit or the listed
// size reaches the file.
bool HttpDownload::OnBodyData(const char* data, std::size_t size) {
    if (_cancelRequested.load(std::memory_order_acquire) || _temporaryFd < 0) {
        return false;
    }
    _written += size;
    if (_written > _settings.sizeLimit) {
        throw ObjectTooLargeError(_shownUrl + ": more than " + std::to_string(_settings.sizeLimit) +
                                  " bytes");
    }
    if (_settings.expected.size && _written > *_settings.expected.size) {
        throw ContentMismatchError(_shownUrl + ": more than the " +
                                   std::to_string(*_settings.expected.size) +
                                   " bytes the object list gives; the file is refused");
    }
    if (_digest) {
        _digest->Add(data, size);
    }
    if (!WriteAll(_temporaryFd, data, size)) {
        throw FileError("cannot write", _temporaryFolder->Path() / _temporaryName, errno);
    }
    // The count for Percent only; it orders nothing else, so relaxed is enough.
    _bytesWritten.store(_written, std::memory_order_relaxed);
    return true;
}

// Decides whether the file already in place can be asked about with a condition. A damaged one is
// deleted together with its validator; a sound one without a usable validator is left and fetched
// again unconditionally.
void HttpDownload::ExamineCopy(const NoFollowFolder& folder) {
    const std::string name = _target.relative.filename().string();
    struct stat info {};
    const bool exists =
        ::fstatat(folder.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    // The reverse of the clash in OpenTargetFolder: the key "a" cannot become a file while "a/b"
    // has made "a" a folder.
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
    // If 1000 bytes were written and the file now has 600, it was changed afterwards. The
    // settings' own check runs only when this cheap one finds nothing, or when there is no
    // validator to compare with.
    if (kept && kept->size != static_cast<std::uint64_t>(info.st_size)) {
        problem = std::to_string(info.st_size) + " bytes where " + std::to_string(kept->size) +
                  " were written";
    } else if (_settings.copyCheck) {
        problem = _settings.copyCheck(_target.Full());
    }
    if (problem) {
        engine::Log::Warning(_target.Full().string() + ": the cached copy is damaged (" + *problem +
                             "); it is deleted and fetched again");
        // A copy that has vanished in the meantime is as good as deleted.
        if (::unlinkat(folder.Descriptor(), name.c_str(), 0) != 0 && errno != ENOENT) {
            throw FileError("cannot delete the damaged copy", _target.Full(), errno);
        }
        ForgetValidator();
        return;
    }
    // A copy of another size than the list gives is not the published object: it is fetched
    // without a condition, and kept until a body that is the published one replaces it.
    const bool listedSize = !_settings.expected.size ||
                            *_settings.expected.size == static_cast<std::uint64_t>(info.st_size);
    if (kept && !kept->lastModified.empty() && listedSize) {
        _condition = kept->lastModified;
    }
}

void HttpDownload::CreateTemporary() {
    // The target's folder is opened, and made if need be, before any body data arrives, so a clash
    // of keys shows up now and not after a long transfer.
    _folder = OpenTargetFolder(NoFollowFolder::Missing::Create);
    _temporaryFolder =
        NoFollowFolder::Open(_privateFolder, TemporaryFolderName, NoFollowFolder::Missing::Create);
    for (int attempt = 0; attempt < 100 && _temporaryFd < 0; ++attempt) {
        _temporaryName = TemporaryName();
        // O_EXCL makes the open fail if the name is taken, and only then is another name tried.
        // Any other error would meet the next name too, so it ends the loop.
        _temporaryFd = ::openat(_temporaryFolder->Descriptor(), _temporaryName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (_temporaryFd < 0 && errno != EEXIST) {
            const int error = errno;
            // The name is cleared before throwing, since DiscardTemporary deletes whatever
            // _temporaryName names and this file is not ours.
            _temporaryName.clear();
            throw FileError("cannot create a file in", _temporaryFolder->Path(), error);
        }
    }
    if (_temporaryFd < 0) {
        _temporaryName.clear();
        throw FileError("cannot create a file in", _temporaryFolder->Path(), EEXIST);
    }
}

// Makes the finished temporary file the copy. The steps run from harmless to final: set the time,
// close, test for a cancel, drop the old validator, rename, write the new validator. A failure
// before the rename leaves the old copy in place.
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
    // Given up before the close, so that DiscardTemporary does not close the same number again,
    // which might by then belong to another file. The close can report a write error that came
    // late, so its result counts.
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
    // The rename replaces the old copy in one step: another reader opens either the old file or
    // the whole new one. Both folders are named by open descriptors, so a path changed meanwhile
    // does not redirect it.
    if (::renameat(_temporaryFolder->Descriptor(), _temporaryName.c_str(), _folder->Descriptor(),
                   name.c_str()) != 0) {
        throw FileError("cannot replace", _target.Full(), errno);
    }
    // The file now lives under its final name; with the name still set, DiscardTemporary would try
    // to delete it from the temporary folder.
    _temporaryName.clear();
    if (_settings.resume == DownloadSettings::Resume::Partial) {
        ::unlinkat(_temporaryFolder->Descriptor(), _partialValidatorName.c_str(), 0);
    }
    KeepValidator();
}

// Closes what is open and deletes the temporary file unless it is a partial body to keep. It may
// run at any point, also when no file was ever made or PutInPlace has already cleared the name.
void HttpDownload::DiscardTemporary() {
    CloseKeptPart();
    if (_temporaryFd >= 0) {
        ::close(_temporaryFd);
        _temporaryFd = -1;
    }
    if (_keepPartial && _temporaryName == _partialName) {
        // Kept with its validator for the next attempt.
        _temporaryName.clear();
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
        // A validator that was never there is the wanted state already, so ENOENT is no failure.
        if (::unlinkat(folder->Descriptor(), _validatorName.c_str(), 0) != 0 && errno != ENOENT) {
            throw FileError("cannot delete", folder->Path() / _validatorName, errno);
        }
    }
}

// Writes the validator under a dotted temporary name and renames it, so ReadValidator finds a
// whole file or none. The dot lets RemoveLeftovers recognise one that was never finished.
void HttpDownload::KeepValidator() {
    // An overlong value is stored as empty: the size can still reveal a damaged copy, but
    // ExamineCopy sets no condition from it.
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
        // Saved at once, because the close that follows can change errno.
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

// Looks for a body left by an earlier attempt. It sets _resumeFrom only when body and validator
// are both there and fit this key; a pair of no use is deleted, and one that cannot be reached is
// ignored.
void HttpDownload::FindPartial() {
    std::optional<NoFollowFolder> folder;
    try {
        folder = NoFollowFolder::Open(_privateFolder, TemporaryFolderName,
                                      NoFollowFolder::Missing::Fail);
    } catch (const std::filesystem::filesystem_error&) {
        return;
    }
    if (!folder) {
        return;
    }
    struct stat info {};
    const bool exists =
        ::fstatat(folder->Descriptor(), _partialName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    // "<key>\n<validator>\n": the key tells a hash collision.
    const std::string text = ReadSmallFile(folder->Descriptor(), _partialValidatorName);
    const std::string key = _target.relative.generic_string() + "\n";
    std::string validator;
    // For the key "maps/a.zip" and the validator "abc" in its quotes, the text has 17 characters:
    // 11 for the key and its line end, 5 for the validator and a last line end. At least one
    // validator character is required.
    if (text.starts_with(key) && text.size() > key.size() + 1 && text.back() == '\n') {
        validator = text.substr(key.size(), text.size() - key.size() - 1);
    }
    // An empty file has nothing to resume, and one already at the size limit leaves no room for
    // more. Without a validator the server could not be asked whether the object is still the
    // same.
    const bool usable = exists && S_ISREG(info.st_mode) && info.st_size > 0 &&
                        static_cast<std::uint64_t>(info.st_size) < _settings.sizeLimit &&
                        !validator.empty() && validator.find('\n') == std::string::npos;
    if (!usable) {
        if (exists || !text.empty()) {
            // DropPartial works through _temporaryFolder, so the folder has to be handed over
            // first.
            _temporaryFolder = std::move(folder);
            DropPartial();
        }
        return;
    }
    _temporaryFolder = std::move(folder);
    _resumeFrom = static_cast<std::uint64_t>(info.st_size);
    _resumeValidator = validator;
    // Kept until an answer shows it is of no use.
    _keepPartial = true;
}

// Makes the partial file the one the body is written to: emptied for a whole body, or continued at
// its end for a 206. Either way it bears the fixed name that a later attempt will look for.
void HttpDownload::OpenPartial(bool fromZero) {
    _folder = OpenTargetFolder(NoFollowFolder::Missing::Create);
    if (fromZero) {
        CloseKeptPart();
        _temporaryFolder = NoFollowFolder::Open(_privateFolder, TemporaryFolderName,
                                                NoFollowFolder::Missing::Create);
        _temporaryFd = ::openat(_temporaryFolder->Descriptor(), _partialName.c_str(),
                                O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_CREAT | O_TRUNC, 0644);
        if (_temporaryFd < 0) {
            throw FileError("cannot write", _temporaryFolder->Path() / _partialName, errno);
        }
    } else {
        // The very file whose bytes the digest has read.
        _temporaryFd = std::exchange(_keptPartFd, -1);
    }
    _temporaryName = _partialName;
    if (fromZero) {
        // A body without a validator cannot be resumed, so it is kept only if KeepPartialValidator
        // succeeds in writing one.
        _keepPartial = false;
        // A strong ETag names these very bytes; else the time they were last changed does.
        const bool strongEtag = !_answerEtag.empty() && !_answerEtag.starts_with("W/");
        const std::string& validator = strongEtag ? _answerEtag : _answerLastModified;
        if (!validator.empty() && validator.size() <= LongestValidator) {
            KeepPartialValidator(validator);
        }
        return;
    }
    struct stat info {};
    // The size is checked again, as the server's rest fits only behind exactly _resumeFrom bytes.
    // The seek is needed because pread does not move the file position, which would otherwise
    // still be at the start.
    if (_temporaryFd < 0 || ::fstat(_temporaryFd, &info) != 0 ||
        static_cast<std::uint64_t>(info.st_size) != _resumeFrom ||
        ::lseek(_temporaryFd, 0, SEEK_END) < 0) {
        throw FileError("cannot write", _temporaryFolder->Path() / _partialName,
                        _temporaryFd < 0 ? EBADF : errno);
    }
    // Counting goes on from the kept part, so the size checks and the progress cover the whole
    // object.
    _written = _resumeFrom;
    _keepPartial = true;
}

// Opens the kept part and, when a digest is expected, feeds it through the digest before the
// request starts. The descriptor stays open for OpenPartial to go on writing to the same file; if
// the answer is no continuation, CloseKeptPart closes it.
void HttpDownload::ReadKeptPart() {
    const std::filesystem::path path = _temporaryFolder->Path() / _partialName;
    _keptPartFd = ::openat(_temporaryFolder->Descriptor(), _partialName.c_str(),
                           O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (_keptPartFd < 0) {
        throw FileError("cannot write", path, errno);
    }
    struct stat info {};
    if (::fstat(_keptPartFd, &info) != 0) {
        throw FileError("cannot write", path, errno);
    }
    // Changed since it was found: not the part the validator was kept for.
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) != _resumeFrom) {
        throw FileError("cannot write", path, EIO);
    }
    if (!_settings.expected.sha256) {
        return;
    }
    // The digest covers the kept part too.
    _digest.emplace();
    // Read in pieces of 1 MiB, so the memory used does not grow with the size of the part.
    std::vector<char> buffer(std::size_t{1} << 20);
    for (std::uint64_t at = 0; at < _resumeFrom;) {
        if (_cancelRequested.load(std::memory_order_acquire)) {
            // The digest is left incomplete here, which does no harm: the cancel flag stays set,
            // so Begin starts no request that would use it.
            return;
        }
        const ssize_t got =
            ::pread(_keptPartFd, buffer.data(), buffer.size(), static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A read of 0 means the file ended before _resumeFrom, so it has shrunk; without this test
        // the loop would never end.
        if (got <= 0) {
            throw FileError("cannot read", path, got < 0 ? errno : EIO);
        }
        _digest->Add(buffer.data(), static_cast<std::size_t>(got));
        at += static_cast<std::uint64_t>(got);
    }
}

void HttpDownload::CloseKeptPart() {
    if (_keptPartFd >= 0) {
        ::close(_keptPartFd);
        _keptPartFd = -1;
    }
}

// A failure here is not reported, as it costs only the chance to resume. _keepPartial is set last,
// once the validator is wholly written, and a half-written one is deleted.
void HttpDownload::KeepPartialValidator(const std::string& validator) {
    const std::string text = _target.relative.generic_string() + "\n" + validator + "\n";
    const int fd = ::openat(_temporaryFolder->Descriptor(), _partialValidatorName.c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    const bool written = WriteAll(fd, text.data(), text.size());
    if (::close(fd) != 0 || !written) {
        ::unlinkat(_temporaryFolder->Descriptor(), _partialValidatorName.c_str(), 0);
        return;
    }
    _keepPartial = true;
}

// Deletes the partial body and its validator, the validator first: if the run stops in between, a
// body without a validator is left, which FindPartial does not resume.
void HttpDownload::DropPartial() {
    if (_settings.resume != DownloadSettings::Resume::Partial || !_temporaryFolder) {
        return;
    }
    ::unlinkat(_temporaryFolder->Descriptor(), _partialValidatorName.c_str(), 0);
    // While the partial file is still open as the temporary file, its deletion is left to
    // DiscardTemporary, which closes it first and, with _keepPartial cleared below, then removes
    // it.
    if (_temporaryFd < 0 || _temporaryName != _partialName) {
        ::unlinkat(_temporaryFolder->Descriptor(), _partialName.c_str(), 0);
    }
    _keepPartial = false;
}

}  // namespace catalogue
