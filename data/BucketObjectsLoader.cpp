/*
 * Brings the add-on list into memory from the cached copy or the bucket, and later replaces it
 * when the bucket's list differs. Load tries the cached file once, then falls back to the file
 * loader; both ways end in ParseListInto, which reads on a worker and fills the records. Refresh
 * fetches again and parses into a separate list, so the current records stay usable until the
 * comparison is done. The parsing and refreshing flags are what keep overlapping calls apart,
 * since each coroutine can be suspended halfway.
 */
#include "data/BucketObjectsLoader.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "data/BucketData.h"
#include "data/ObjectsList.h"
#include "engine/core/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/ScopedFlag.h"
#include "engine/platform/Analytics.h"

namespace catalogue {
namespace {

DownloadSettings ObjectsListSettings() {
    DownloadSettings settings;
    settings.sizeLimit = BucketData::ObjectsListSizeLimit;
    settings.lowSpeedBytesPerSecond = BucketData::ObjectsListLowSpeedBytesPerSecond;
    settings.lowSpeedSeconds = BucketData::LowSpeedWindowSeconds;
    settings.timeLimitSeconds = BucketData::ObjectsListTimeLimitSeconds;
    return settings;
}

// The list may carry fewer reasons than skipped records: with 25 skipped and 10 reasons, ten lines
// are logged and then one for "15 more". The comparison also keeps the unsigned subtraction from
// wrapping.
void LogSkipped(const std::string& file, const ObjectsList& list) {
    for (const std::string& reason : list.SkippedReasons) {
        engine::Log::Warning(file + ": " + reason + "; record left out");
    }
    if (list.SkippedCount > list.SkippedReasons.size()) {
        engine::Log::Warning(file + ": " +
                             std::to_string(list.SkippedCount - list.SkippedReasons.size()) +
                             " more records left out");
    }
}

}  // namespace

// `place` is handed on without a move because _cachedList, initialised after _fileLoader, still
// reads its cache folder.
BucketObjectsLoader::BucketObjectsLoader(LoaderInFile::Place place)
    : _fileLoader(BucketObjectsKey, ObjectsListSettings(), place),
      _cachedList(place.cacheFolder / BucketObjectsKey) {
    _fileLoader.OnProgressUpdate().Subscribe(this, &BucketObjectsLoader::ForwardProgress);
}

// Parses on the calling thread and lets the parser's exception through, unlike ParseListInto,
// which turns it into UnknownError.
std::vector<AddonPageDataKeys> BucketObjectsLoader::ConvertToAddonPageDataKeys(
    const std::string& keysInJson) {
    ObjectsList list = ObjectsList::Parse(keysInJson);
    LogSkipped(BucketObjectsKey, list);
    return std::move(list.Records);
}

engine::Task<LoadResult> BucketObjectsLoader::Load() {
    _onLoadingStart.Raise();
    LoadResult result = LoadResult::InProgress;
    std::error_code error;
    // The error_code overload reports a missing file as a type instead of throwing, and a symbolic
    // link does not count as a regular file.
    if (!_isParsing && !_cacheTried &&
        std::filesystem::symlink_status(_cachedList, error).type() ==
            std::filesystem::file_type::regular) {
        _cacheTried = true;
        // Put in place only whole by an earlier run; a damaged one is removed and fetched.
        result = co_await ParseList(_cachedList);
        if (result == LoadResult::Success) {
            engine::Log::Info(_cachedList.string() +
                              ": started from the cached list; it is refreshed for the next start");
            // Not awaited, so the load can end now with the cached records. The task is kept so
            // that Refresh can wait for it.
            _refresh = _fileLoader.Load();
        }
    }
    // Reached with InProgress when there was no cache to try, or with UnknownError when the cached
    // list was damaged. If another call is parsing, both branches are skipped and InProgress is
    // reported.
    if (!_isParsing && result != LoadResult::Success) {
        _cacheTried = true;
        result = co_await _fileLoader.Load();
        if (result == LoadResult::Success) {
            result = co_await ParseDownloadedList();
        }
    }
    if (result == LoadResult::Success) {
        _onSuccessLoadEnd.Raise();
    }
    // Raised for failures and InProgress too, and after OnSuccessLoadEnd when the load succeeded.
    _onLoadEnd.Raise(result);
    co_return result;
}

engine::Task<LoadResult> BucketObjectsLoader::ParseDownloadedList() {
    return ParseList(*_fileLoader.PathToLoadedFile());
}

engine::Task<CatalogueRefresh> BucketObjectsLoader::Refresh() {
    // A running background refresh is the one download that does not make this call Busy; it is
    // waited for below.
    const bool inBackground = _refresh && !_refresh->IsCompleted();
    if (_isRefreshing || !BucketObjects || _isParsing ||
        (_fileLoader.IsLoading() && !inBackground)) {
        co_return CatalogueRefresh::Busy;
    }
    // Set with no suspension since the check above, so a second call cannot slip in between. The
    // scope clears it on each of the returns below.
    const engine::ScopedFlag refreshing(_isRefreshing);
    if (inBackground) {
        co_await *_refresh;
    }
    const LoadResult fetched = co_await _fileLoader.Refresh();
    if (fetched != LoadResult::Success) {
        engine::Log::Warning(std::string(BucketObjectsKey) + ": not refreshed (" +
                             std::string(LoadResultName(fetched)) + ")");
        co_return fetched == LoadResult::ConnectionError ? CatalogueRefresh::Offline
                                                         : CatalogueRefresh::Failed;
    }
    // A separate list, so a damaged download leaves BucketObjects untouched.
    std::optional<std::vector<AddonPageDataKeys>> records;
    if (co_await ParseListInto(*_fileLoader.PathToLoadedFile(), records) != LoadResult::Success) {
        co_return CatalogueRefresh::Failed;
    }
    // The records arrive freshly shuffled, so order must not count; Unchanged also keeps the order
    // already in use.
    if (SameRecords(*records, *BucketObjects)) {
        co_return CatalogueRefresh::Unchanged;
    }
    BucketObjects = std::move(records);
    co_return CatalogueRefresh::Changed;
}

bool BucketObjectsLoader::SameRecords(const std::vector<AddonPageDataKeys>& left,
                                      const std::vector<AddonPageDataKeys>& right) {
    if (left.size() != right.size()) {
        return false;
    }
    // Each record of `right` pairs with one equal record of `left`, found by its add-on key.
    std::unordered_multimap<std::string_view, const AddonPageDataKeys*> byKey;
    byKey.reserve(left.size());
    for (const AddonPageDataKeys& record : left) {
        byKey.emplace(record.AddonKey(), &record);
    }
    for (const AddonPageDataKeys& record : right) {
        auto [first, last] = byKey.equal_range(record.AddonKey());
        const auto equal = std::find_if(
            first, last, [&record](const auto& entry) { return *entry.second == record; });
        if (equal == last) {
            return false;
        }
        // Taking out the matched record makes duplicates count: for left A, A, B and right A, B, B
        // the second B finds nothing left and the lists differ.
        byKey.erase(equal);
    }
    return true;
}

// The path is taken by value so that the coroutine owns it while suspended; a reference could
// outlive the caller's path.
engine::Task<LoadResult> BucketObjectsLoader::ParseList(std::filesystem::path file) {
    co_return co_await ParseListInto(std::move(file), BucketObjects);
}

engine::Task<LoadResult> BucketObjectsLoader::ParseListInto(
    std::filesystem::path file, std::optional<std::vector<AddonPageDataKeys>>& records) {
    // A named local, not a temporary inside the co_await: GCC 12 destroys a capturing lambda
    // temporary of a co_await expression twice.
    auto parse = [file] {
        // Shuffled with ListShuffle as the records are built, which spares moving them after.
        return ObjectsList::Read(file, BucketData::ObjectsListSizeLimit,
                                 ObjectsList::Order::Shuffled);
    };
    // Raised before the wait, so that a Load or Refresh called meanwhile sees it, and lowered
    // after it whether the read succeeded or threw.
    _isParsing = true;
    std::optional<ObjectsList> list;
    std::string failure;
    try {
        list = co_await engine::RunOnWorker(std::move(parse));
    } catch (const std::exception& error) {
        // ObjectsListError for a damaged list; anything else must not leave the loader parsing.
        failure = error.what();
    }
    _isParsing = false;
    if (!list) {
        engine::Log::Error(failure + "; the cached copy is removed, a restart fetches it again");
        engine::Analytics::Instance().RecordError(failure);
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the coroutine;
        // `records` has not been touched at this point.
        std::filesystem::remove(file, ignored);
        co_return LoadResult::UnknownError;
    }
    LogSkipped(file.string(), *list);
    engine::Log::Info(file.string() + ": " + std::to_string(list->Records.size()) + " add-ons");
    records = std::move(list->Records);
    co_return LoadResult::Success;
}

}  // namespace catalogue
