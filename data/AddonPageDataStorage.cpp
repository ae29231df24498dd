/*
 * Holds the catalogue's records and hands out their loading in small batches. Both SetKeys
 * overloads go through FillWith, which builds a whole new list and raises the generation but
 * leaves the batch position alone. Refresh runs the stored refresher, one at a time, and rewinds
 * that position when the records changed.
 */
#include "data/AddonPageDataStorage.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

#include "data/AddonPageDataFromServer.h"
#include "data/AddonPageDataLocal.h"
#include "engine/core/ScopedFlag.h"

namespace catalogue {
namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

AddonPageDataStorage& AddonPageDataStorage::Instance() {
    static AddonPageDataStorage instance;
    return instance;
}

AddonPageDataStorage::AddonPageDataStorage() : AddonPageDataStorage(ClockSeed) {}

AddonPageDataStorage::AddonPageDataStorage(SeedSource seedSource)
    : _seedSource(std::move(seedSource)) {}

template <class Record, class Entry, class... Extra>
void AddonPageDataStorage::FillWith(const std::vector<Entry>& entries, const Extra&... extra) {
    // Seeded once per fill, so an equal seed and an equal number of entries draw the same kinds in
    // the same order.
    std::mt19937_64 random(_seedSource());
    std::uniform_int_distribution<int> kind(0, 1);
    std::vector<std::shared_ptr<AddonPageData>> records;
    records.reserve(entries.size());
    for (const Entry& entry : entries) {
        records.push_back(
            std::make_shared<Record>(entry, static_cast<RewardAdType>(kind(random)), extra...));
    }
    // The new list is swapped in only when complete; an exception while building it leaves the old
    // records and generation in place.
    _addonPageData = std::move(records);
    ++_generation;
}

engine::Task<CatalogueRefresh> AddonPageDataStorage::Refresh() {
    if (!_refresher || _isRefreshing) {
        co_return CatalogueRefresh::Busy;
    }
    const engine::ScopedFlag refreshing(_isRefreshing);
    // A copy: the refresher may be replaced while it runs.
    const Refresher refresher = _refresher;
    const CatalogueRefresh outcome = co_await refresher();
    // Filling the storage keeps the old position, so without this reset the first new records
    // would be skipped.
    if (outcome == CatalogueRefresh::Changed) {
        _addonPageDataIndexToStartLoad = 0;
    }
    co_return outcome;
}

void AddonPageDataStorage::SetKeys(const std::vector<AddonPageDataElements>& elements) {
    FillWith<AddonPageDataLocal>(elements);
}

void AddonPageDataStorage::SetKeys(const std::vector<AddonPageDataKeys>& keys,
                                   const LoaderInFile::Place& bucket) {
    FillWith<AddonPageDataFromServer>(keys, bucket);
}

void AddonPageDataStorage::LoadPreviewInformationForNextAddonPageData() {
    const int start = _addonPageDataIndexToStartLoad;
    // With 12 records, successive calls cover 0 to 4, 5 to 9, then 10 and 11, and the position
    // stays at 12. If a shorter list was set meanwhile, the loop does not run and the position
    // drops to the new size.
    const int end = std::min(start + _countOfAddonPageDataToLoadPerTime,
                             static_cast<int>(_addonPageData.size()));
    for (int i = std::max(start, 0); i < end; ++i) {
        _addonPageData[static_cast<std::size_t>(i)]->LoadPreviewInformation();
    }
    _addonPageDataIndexToStartLoad = end;
}

}  // namespace catalogue
