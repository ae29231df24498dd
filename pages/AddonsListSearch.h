#pragma once
// The list page's search and category chips: the magnifier opens the header's field, and as the
// user types the list shows only the records whose names match (AddonSearchIndex) and that are of
// the chosen category, in list order, in the same recycling list; a query matching nothing shows
// a line with a "Clear" button. The index of the names
// known when the page is made is built on a thread of its own; names that arrive later (remote
// records) are added as they load. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/AddonPageDataStorage.h"
#include "data/AddonSearchIndex.h"
#include "engine/core/Subscriptions.h"

namespace catalogue {

class AddonsListPageElementsContainer;

class AddonsListSearch {
public:
    // The view must have its search parts or its category chips (or both).
    AddonsListSearch(AddonsListPageElementsContainer& view, AddonPageDataStorage& storage);
    // Waits for the index's thread; what it posts afterwards finds the search gone.
    ~AddonsListSearch();
    AddonsListSearch(const AddonsListSearch&) = delete;
    AddonsListSearch& operator=(const AddonsListSearch&) = delete;

    bool IsOpen() const;
    // Whether the list shows matches rather than every record.
    bool IsFiltering() const { return _filtering; }
    void Open();
    // Empties the field and shows every record again.
    void Close();
    // The page appended records [from, to) of the storage: names still loading join the index
    // when they arrive.
    void FollowRecords(int from, int to);
    // The storage holds other records now: the index is built anew, the chips follow the kinds
    // of the new records (a chosen kind that left goes back to "All"); the query stays.
    void FollowNewList();
    // Shows what the query and the chosen category let through of the records now held.
    void ApplyAgain() { Refresh(); }

private:
    static constexpr std::size_t MatchesAskedFor = 20;

    void FollowCategories();
    // Only the kinds some record has get a chip; a list without kinds shows "All" alone.
    void ShowPresentChips();
    void SetCategory(int kind);
    void ShowChosenChip();
    bool InCategory(const AddonPageData& record) const;
    // Shows what the query and the chosen category let through.
    void Refresh();
    void FollowRecord(const std::shared_ptr<AddonPageData>& record);
    void BuildIndex();
    void TakeIndex(std::shared_ptr<AddonSearchIndex> index);
    // `renamed`: the record's name changed since it was indexed.
    void AddRecord(int record, bool renamed = false);
    void ApplyQuery(const std::string& query);
    void ShowMatches(bool fromTop);
    void ShowEveryRecord();

    AddonsListPageElementsContainer& _view;
    AddonPageDataStorage& _storage;
    std::shared_ptr<AddonSearchIndex> _index;
    // Records whose names arrived while the index was being built.
    std::vector<std::pair<int, bool>> _waiting;
    std::string _query;
    // A position in AddonCategory::Kinds; -1 for "All".
    int _category = -1;
    bool _filtering = false;
    // Read by what the index's thread posts, on the main thread only.
    std::shared_ptr<AddonsListSearch*> _self;
    std::thread _builder;
    // The builder of the index of the list before, whose result finds its token cleared; one at
    // most, so that pull after pull keeps no finished threads.
    std::thread _retiredBuilder;
    engine::Subscriptions _viewSubscriptions;
    engine::Subscriptions _recordSubscriptions;
};

}  // namespace catalogue
