#pragma once
// The add-on records of the running app, in catalogue order, and how far the list has asked for
// them: the list prepares records five at a time. Each record's unlock kind is drawn at random
// when the storage is filled. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/AddonPageData.h"
#include "data/AddonPageDataElements.h"
#include "data/AddonPageDataKeys.h"
#include "loading/LoaderInFile.h"

namespace catalogue {

class AddonPageDataStorage {
public:
    // Seeds the generator that one SetKeys call draws its records' kinds from.
    using SeedSource = std::function<std::uint64_t()>;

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

    // For the next SetKeys calls, e.g. a fixed seed so that a run draws the same kinds each time.
    void SetSeedSource(SeedSource seedSource) { _seedSource = std::move(seedSource); }

    // Empty until filled.
    const std::vector<std::shared_ptr<AddonPageData>>& GetAddonPageData() const {
        return _addonPageData;
    }
    void SetAddonPageData(std::vector<std::shared_ptr<AddonPageData>> records) {
        _addonPageData = std::move(records);
    }

private:
    static constexpr int _countOfAddonPageDataToLoadPerTime = 5;

    template <class Record, class Entry, class... Extra>
    void FillWith(const std::vector<Entry>& entries, const Extra&... extra);

    SeedSource _seedSource;
    int _addonPageDataIndexToStartLoad = 0;
    std::vector<std::shared_ptr<AddonPageData>> _addonPageData;
};

}  // namespace catalogue
