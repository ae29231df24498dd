#pragma once
// Fetches the bucket's object list ("objectsList.txt") into the cache folder and parses and
// shuffles it on a worker thread: the records for AddonPageDataStorage::SetKeys. Unlike the file
// loaders, every Load is a new run with its own OnLoadingStart and OnLoadEnd, and a second
// success parses the (then cached) list again. A Load while one runs ends at once with
// InProgress. A damaged list is logged and reported with what is wrong, the cached copy is
// removed so that a restart fetches it again, and the load ends with UnknownError. The first
// Load starts from a list cached by an earlier run when there is one, at once and whatever the
// network does, and refreshes the cached copy in the background: a changed list applies at the
// next start, or after a Refresh. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "data/AddonPageDataKeys.h"
#include "data/CatalogueRefresh.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "loading/ILoader.h"
#include "loading/LoaderInFile.h"

namespace catalogue {

class BucketObjectsLoader final : public ILoader, public engine::Lifetime {
public:
    static constexpr const char* BucketObjectsKey = "objectsList.txt";

    // `place` is for tests; by default the bucket's address and the cache folder.
    explicit BucketObjectsLoader(LoaderInFile::Place place);

    engine::Event<>& OnLoadingStart() override { return _onLoadingStart; }
    engine::Event<int>& OnProgressUpdate() override { return _onProgressUpdate; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _onLoadEnd; }
    engine::Event<>& OnSuccessLoadEnd() override { return _onSuccessLoadEnd; }

    // Downloading or parsing.
    bool IsLoading() const override { return _fileLoader.IsLoading() || _isParsing; }
    bool IsLoaded() const override { return BucketObjects.has_value(); }

    engine::Task<LoadResult> Load() override;
    void Cancel() override { _fileLoader.Cancel(); }

    // Once loaded: asks for the list again (after the background refresh of a start from the
    // cached list, if that still runs), by a conditional request against the cached copy, and
    // parses the copy on a worker thread. Changed, with BucketObjects replaced, when the records
    // differ from those of BucketObjects other than in order; a list that came in the background
    // since counts. Busy while a load or another Refresh runs, or before the first success.
    engine::Task<CatalogueRefresh> Refresh();

    // The records of the list, every one usable; throws ObjectsListError for a damaged list.
    // Records left out are logged with their reasons.
    static std::vector<AddonPageDataKeys> ConvertToAddonPageDataKeys(const std::string& keysInJson);

    // The parsed and shuffled list; none until the first success.
    std::optional<std::vector<AddonPageDataKeys>> BucketObjects;

private:
    void ForwardProgress(int percent) { _onProgressUpdate.Raise(percent); }
    engine::Task<LoadResult> ParseDownloadedList();
    engine::Task<LoadResult> ParseList(std::filesystem::path file);
    // Into `records`; UnknownError, logged, reported and with the file removed, for a damaged list.
    engine::Task<LoadResult> ParseListInto(std::filesystem::path file,
                                           std::optional<std::vector<AddonPageDataKeys>>& records);
    // The same records, in any order.
    static bool SameRecords(const std::vector<AddonPageDataKeys>& left,
                            const std::vector<AddonPageDataKeys>& right);

    LoaderInFile _fileLoader;
    const std::filesystem::path _cachedList;
    bool _cacheTried = false;
    // The refresh of the cached list after a start from it; its outcome is only logged.
    std::optional<engine::Task<LoadResult>> _refresh;
    bool _isParsing = false;
    bool _isRefreshing = false;
    engine::Event<> _onLoadingStart;
    engine::Event<int> _onProgressUpdate;
    engine::Event<LoadResult> _onLoadEnd;
    engine::Event<> _onSuccessLoadEnd;
};

}  // namespace catalogue
