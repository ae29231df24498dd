/*
 * Copies one packaged asset to the same relative path below the persistent data folder. Load
 * checks the key, lets Copy run the inner loader, and raises the events around it. Copy and
 * HandleWebRequest turn exceptions and request outcomes into a LoadResult, so a failed copy
 * reaches the caller as a value.
 */
#include "loading/FileLoaderFromStreamingAssets.h"

#include <algorithm>
#include <ios>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Paths.h"

namespace catalogue {

namespace {

// The key as a path that stays inside whatever folder it is joined to, or none.
std::optional<std::filesystem::path> ContainedRelativePath(std::string key) {
    // Done before normalizing, so that ".." parts written with backslashes are recognised as well.
    std::replace(key.begin(), key.end(), '\\', '/');
    std::filesystem::path path = std::filesystem::path(key).lexically_normal();
    // Normalizing leaves ".." only at the front of a relative path, so looking at the first part
    // is enough: "a/../../b" becomes "../b" and is refused, "a/b/../c" becomes "a/c". A key ending
    // in a slash names no file and is refused too.
    if (path.empty() || path.has_root_path() || !path.has_filename() || path == "." ||
        *path.begin() == "..") {
        return std::nullopt;
    }
    return path;
}

bool IsAccessRefused(const std::error_code& code) {
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
           code == std::errc::read_only_file_system;
}

void ReportInputOutputFailure(const std::exception& failure) {
    engine::Log::Error(engine::Log::Describe(failure));
    engine::Analytics::Instance().RecordError(engine::Log::Describe(failure));
}

}  // namespace

FileLoaderFromStreamingAssets::FileLoaderFromStreamingAssets(std::string fileKeyInStramingAssets)
    : _fileKeyInStramingAssets(std::move(fileKeyInStramingAssets)) {
    _loader.OnProgressUpdate().Subscribe(this, &FileLoaderFromStreamingAssets::ForwardProgress);
}

// Remembering the path is not enough: once the file is deleted this turns false, and Load copies
// again.
bool FileLoaderFromStreamingAssets::IsLoaded() const {
    std::error_code error;
    return _pathToLoadedFile && std::filesystem::exists(*_pathToLoadedFile, error);
}

// Looks at the disk by key alone, so it also finds a copy made by an earlier object. A symbolic
// link in the file's place does not count, as symlink_status does not follow it.
bool FileLoaderFromStreamingAssets::IsPrepared() const {
    const auto key = ContainedRelativePath(_fileKeyInStramingAssets);
    std::error_code error;
    return key && std::filesystem::is_regular_file(std::filesystem::symlink_status(
                      engine::Paths::PersistentDataPath() / *key, error));
}

engine::Task<LoadResult> FileLoaderFromStreamingAssets::Load() {
    // Neither early return raises an event; handlers hear only of loads that really start.
    if (IsLoading()) {
        co_return LoadResult::InProgress;
    }
    if (IsLoaded()) {
        co_return LoadResult::Success;
    }
    _onLoadingStart.Raise();

    // Stays NoAccess when the key is refused.
    LoadResult result = LoadResult::NoAccess;
    std::filesystem::path to;
    if (auto key = ContainedRelativePath(_fileKeyInStramingAssets)) {
        to = engine::Paths::PersistentDataPath() / *key;
        std::error_code error;
        // If no absolute path can be formed, the joined path is used as it is.
        if (auto absolute = std::filesystem::absolute(to, error); !error) {
            to = std::move(absolute);
        }
        result = co_await Copy(engine::Paths::PackagedAssetsPath() / *key, to);
    } else {
        engine::Log::Error("packaged asset key '" + _fileKeyInStramingAssets +
                           "' leads outside the packaged assets or data folder; not copied");
    }

    if (result == LoadResult::Success) {
        _onSuccessLoadEnd.Raise();
        _pathToLoadedFile = std::move(to);
    }
    // Raised for every load that raised the start event, a refused key included, and after the
    // success event.
    _onLoadEnd.Raise(result);
    co_return result;
}

// The paths are taken by value because the coroutine still needs them after the wait, for the
// error report. The handler for std::exception must stay last, since it would also catch the two
// kinds before it.
engine::Task<LoadResult> FileLoaderFromStreamingAssets::Copy(std::filesystem::path from,
                                                             std::filesystem::path to) {
    try {
        auto request = co_await _loader.Load(from, to);
        co_return HandleWebRequest(*request);
    } catch (const std::filesystem::filesystem_error& failure) {
        if (IsAccessRefused(failure.code())) {
            engine::Log::Error(engine::Log::Describe(failure));
            co_return LoadResult::NoAccess;
        }
        // Any file system error other than refused access is returned as DiskFull.
        ReportInputOutputFailure(failure);
        co_return LoadResult::DiskFull;
    } catch (const std::ios_base::failure& failure) {
        ReportInputOutputFailure(failure);
        co_return LoadResult::DiskFull;
    } catch (const std::exception& failure) {
        engine::Log::Exception(failure);
        engine::Analytics::Instance().RecordError(engine::Log::Describe(failure) + " (" +
                                                  from.string() + " " + to.string() + ")");
        co_return LoadResult::UnknownError;
    }
}

LoadResult FileLoaderFromStreamingAssets::HandleWebRequest(const PackagedAssetRequest& request) {
    LoadResult result = LoadResult::UnknownError;
    switch (request.GetResult()) {
        case PackagedAssetRequest::Result::Success:
            result = LoadResult::Success;
            break;
        case PackagedAssetRequest::Result::ConnectionError:
            result = LoadResult::ConnectionError;
            break;
        default:
            engine::Log::Error(request.Error());
            engine::Analytics::Instance().RecordError(
                request.Source().string() + " " +
                std::string(PackagedAssetRequest::ResultName(request.GetResult())));
            break;
    }
    // Tested last so that an aborted request ends as Cancel, whatever result the switch chose.
    if (request.Error().find("Request aborted") != std::string::npos) {
        result = LoadResult::Cancel;
    }
    return result;
}

}  // namespace catalogue
