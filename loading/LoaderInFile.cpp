/*
 * Fetches one bucket object into the cache folder and turns whatever happens into a LoadResult.
 * Load and Refresh both end in Fetch, which raises the events and checks the key; Download awaits
 * the transfer and translates its status or exception. Two pieces of state outlive a call: the
 * path of the last success, which lets Load answer without a transfer, and the refusal flag, which
 * once set makes later fetches end with NoAccess.
 */
#include "loading/LoaderInFile.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/core/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "loading/FolderToSave.h"
#include "loading/HttpRequestError.h"
#include "loading/HttpStatusName.h"
#include "loading/KeyCollisionError.h"
#include "loading/ObjectKey.h"
#include "loading/UrlDisplay.h"

namespace catalogue {

namespace {

bool IsAccessRefused(const std::error_code& code) {
    // A symbolic link in the cache folder is refused rather than followed.
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
           code == std::errc::read_only_file_system ||
           code == std::errc::too_many_symbolic_link_levels;
}

// The quota error has no std::errc name, so its raw number is compared. A file over the size limit
// counts as a full disk too.
bool IsOutOfSpace(const std::error_code& code) {
    return code == std::errc::no_space_on_device || code == std::errc::file_too_large ||
           code.value() == EDQUOT;
}

void ReportUnhandled(const std::exception& failure) {
    engine::Log::Exception(failure);
    engine::Analytics::Instance().RecordException(failure);
}

}  // namespace

LoaderInFile::LoaderInFile(std::string fileKeyInBucket, DownloadSettings settings, Place place)
    : _loader(settings), _fileKeyInBucket(std::move(fileKeyInBucket)), _place(std::move(place)) {
    _loader.OnProgressUpdate().Subscribe(this, &LoaderInFile::ForwardProgress);
}

// Asks the disk on each call, so a file deleted since the last success makes Load fetch again. The
// link itself is examined, not its target, and a failed query yields false instead of throwing.
bool LoaderInFile::IsLoaded() const {
    std::error_code error;
    return _pathToLoadedFile && std::filesystem::symlink_status(*_pathToLoadedFile, error).type() ==
                                    std::filesystem::file_type::regular;
}

// Only builds the path; whether a file exists there is not checked.
std::optional<std::filesystem::path> LoaderInFile::CachedCopyPath() const {
    if (_refused || !ObjectKey::IsSafe(_fileKeyInBucket)) {
        return std::nullopt;
    }
    return FileInFolder{_place.cacheFolder, _fileKeyInBucket}.Full();
}

engine::Task<LoadResult> LoaderInFile::Load() {
    // A second call during a run returns at once and raises no events, as does the shortcut for a
    // loaded file below.
    if (IsLoading()) {
        co_return LoadResult::InProgress;
    }
    if (IsLoaded()) {
        co_return LoadResult::Success;
    }
    co_return co_await Fetch();
}

// Skips the IsLoaded check, so the download runs even when the file is already there.
engine::Task<LoadResult> LoaderInFile::Refresh() {
    if (IsLoading()) {
        co_return LoadResult::InProgress;
    }
    co_return co_await Fetch();
}

engine::Task<LoadResult> LoaderInFile::Fetch() {
    // Raised before the key is checked, so a refused key still gives a matching start and end. The
    // events lie outside Download's try block: an exception from a handler leaves through the task
    // rather than becoming a result.
    _onLoadingStart.Raise();

    // Stands as the outcome for both refusal branches, which never reach the download.
    LoadResult result = LoadResult::NoAccess;
    FileInFolder file{_place.cacheFolder, _fileKeyInBucket};
    if (_refused) {
        // Said once already.
    } else if (const auto problem = ObjectKey::Problem(_fileKeyInBucket)) {
        engine::Log::Error("bucket key " + ObjectKey::Quoted(_fileKeyInBucket) +
                           " refused: " + *problem);
        _refused = true;
    } else {
        result =
            co_await Download(_place.bucketUrl + "/" + ObjectKey::UrlPath(_fileKeyInBucket), file);
    }

    if (result == LoadResult::Success) {
        // Set before the events so that handlers already see the new path. A failed Refresh leaves
        // the earlier path in place.
        _pathToLoadedFile = file.Full();
        _onSuccessLoadEnd.Raise();
    }
    _onLoadEnd.Raise(result);
    co_return result;
}

engine::Task<LoadResult> LoaderInFile::Download(std::string url, FileInFolder file) {
    // The specific handlers must stay ahead of std::exception, which would otherwise catch
    // HttpRequestError and filesystem_error first and turn them into UnknownError.
    try {
        const int status = co_await _loader.Load(url, std::move(file));
        co_return HandleHttpStatusCode(status, url);
    } catch (const engine::OperationCancelled&) {
        co_return LoadResult::Cancel;
    } catch (const HttpRequestError& failure) {
        engine::Log::Warning(failure.what());
        co_return LoadResult::ConnectionError;
    } catch (const KeyCollisionError& failure) {
        engine::Log::Warning(std::string("bucket key ") + ObjectKey::Quoted(_fileKeyInBucket) +
                             " refused: " + failure.what() + "; its part is left out");
        // Makes the refusal last: the next Fetch skips the transfer, and CachedCopyPath returns
        // nothing.
        _refused = true;
        co_return LoadResult::NoAccess;
    } catch (const std::filesystem::filesystem_error& failure) {
        if (IsAccessRefused(failure.code())) {
            engine::Log::Error(engine::Log::Describe(failure));
            co_return LoadResult::NoAccess;
        }
        co_return HandleIOException(failure);
    } catch (const std::exception& failure) {
        ReportUnhandled(failure);
        co_return LoadResult::UnknownError;
    }
}

LoadResult LoaderInFile::HandleHttpStatusCode(int code, const std::string& urlToFile) {
    switch (code) {
        case 200:
            return LoadResult::Success;
        case 403:
        case 500:
        case 502:
        case 520:
            // The server's own failure: expected now and then, so a warning, but never silent.
            engine::Log::Warning(HttpStatusName(code) + " " +
                                 UrlDisplay::WithoutCredentials(urlToFile));
            return LoadResult::InternalError;
        // Same result as the default branch, but only a warning and no analytics record.
        case 499:
            engine::Log::Warning(HttpStatusName(code) + " " +
                                 UrlDisplay::WithoutCredentials(urlToFile));
            return LoadResult::ConnectionError;
        default:
            break;
    }
    // Any other status lands here: 404 logs "NotFound" with the address as an error, is recorded
    // in analytics and gives ConnectionError.
    const std::string message =
        HttpStatusName(code) + " " + UrlDisplay::WithoutCredentials(urlToFile);
    engine::Log::Error(message);
    engine::Analytics::Instance().RecordException(std::runtime_error(message));
    return LoadResult::ConnectionError;
}

LoadResult LoaderInFile::HandleIOException(const std::system_error& exception) {
    const std::string message = exception.what();
    // Tested before the disk checks, and returns without logging or recording anything.
    if (message.find("Win32 IO returned 997") != std::string::npos) {
        return LoadResult::InternalError;
    }
    if (IsOutOfSpace(exception.code()) || message.find("Disk full") != std::string::npos) {
        engine::Log::Error(message);
        return LoadResult::DiskFull;
    }
    ReportUnhandled(exception);
    return LoadResult::UnknownError;
}

}  // namespace catalogue
