#pragma once
// The add-on records of the running app, in catalogue order, and how far the list has asked for
// them: the list prepares records five at a time. Each record's unlock kind is drawn at random
// when the storage is filled. A storage filled from a list that can be fetched again is given a
// refresher, which a pull on the list runs. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/AddonPageData.h"
#include "data/AddonPageDataElements.h"
#include "data/AddonPageDataKeys.h"
#include "data/CatalogueRefresh.h"
#include "engine/core/Task.h"
#include "loading/LoaderInFile.h"

namespace catalogue {

class AddonPageDataStorage {
public:
    // Seeds the generator that one SetKeys call draws its records' kinds from.
    using SeedSource = std::function<std::uint64_t()>;
    // Asks for the list again; on Changed it has filled the storage with the new records.
    using Refresher = std::function<engine::Task<CatalogueRefresh>()>;

    // The one storage, made on first use.
    static AddonPageDataStorage& Instance();

    // Seeds from the clock.
    AddonPageDataStorage();
    explicit AddonPageDataStorage(SeedSource seedSource);
    AddonPageDataStorage(const AddonPageDataStorage&) = delete;
    AddonPageDataStorage& operator=(const AddonPageDataStorage&) = delete;

    // Replaces the records with packaged ones, one per entry in the same order, each with
    // InterAd or RewardAd drawn with equal chance. AddonPageDataIndexToStartLoad is kept.
    void SetKeys(const std::vector<AddonPageDataElements>& elements);
    // The same with remote records, one per entry of the bucket's object list; nothing is
    // downloaded until the list asks for the records.
    // Remote records, each loading its parts from `bucket`.
    void SetKeys(const std::vector<AddonPageDataKeys>& keys, const LoaderInFile::Place& bucket);

    // Asks the next (at most) five records for their preview information, in ascending order, and
    // moves AddonPageDataIndexToStartLoad past them; once every record was asked, does nothing.
    void LoadPreviewInformationForNextAddonPageData();

    // The first record whose preview information has not been asked for yet.
    int AddonPageDataIndexToStartLoad() const { return _addonPageDataIndexToStartLoad; }
    void SetAddonPageDataIndexToStartLoad(int index) { _addonPageDataIndexToStartLoad = index; }

    // None (the default, and for packaged records) makes Refresh end Busy at once.
    void SetRefresher(Refresher refresher) { _refresher = std::move(refresher); }
    bool CanRefresh() const { return static_cast<bool>(_refresher); }
    bool IsRefreshing() const { return _isRefreshing; }
    // Runs the refresher, unless one runs already (Busy); on Changed the records are new and
    // AddonPageDataIndexToStartLoad is 0. Records held elsewhere stay valid.
    engine::Task<CatalogueRefresh> Refresh();
    // Changes with every replacement of the records, so that a list can tell it shows old ones.
    int Generation() const { return _generation; }

    // For the next SetKeys calls, e.g. a fixed seed so that a run draws the same kinds each time.
    void SetSeedSource(SeedSource seedSource) { _seedSource = std::move(seedSource); }

    // Empty until filled.
    const std::vector<std::shared_ptr<AddonPageData>>& GetAddonPageData() const {
        return _addonPageData;
    }
    void SetAddonPageData(std::vector<std::shared_ptr<AddonPageData>> records) {
        _addonPageData = std::move(records);
        ++_generation;
    }

private:
    static constexpr int _countOfAddonPageDataToLoadPerTime = 5;

    template <class Record, class Entry, class... Extra>
    void FillWith(const std::vector<Entry>& entries, const Extra&... extra);

    SeedSource _seedSource;
    int _addonPageDataIndexToStartLoad = 0;
    std::vector<std::shared_ptr<AddonPageData>> _addonPageData;
    int _generation = 0;
    Refresher _refresher;
    bool _isRefreshing = false;
};

}  // namespace catalogue
