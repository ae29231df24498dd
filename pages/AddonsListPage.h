#pragma once
// The catalogue's main screen: a menu button and a recycling list of add-on cards; a tap on a card
// opens that add-on's page. Records come
// from the storage in batches: the page appends a batch to the list and asks for the next one
// each time the card of the last record it holds has been appended. The spinner under the list
// shows until every record of the storage has its card. On a catalogue that can be fetched again,
// a pull at the list's top or the refresh key asks for the list again: a changed list replaces
// the records shown (from the top, with the search and the chosen chip applied to the new ones,
// and the favourites no longer listed dropped), and a line tells what came of it. Main thread
// only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "data/AddonPageData.h"
#include "data/AddonPageDataStorage.h"
#include "data/CatalogueRefresh.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Task.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "pages/AddonsListSearch.h"

namespace catalogue {

class AddonsListPage : public UISimplePage, public engine::Lifetime {
public:
    static inline IPool<AddonsListPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnMenuButtonClick;
    // The favourites' back button.
    engine::Event<> OnBackButtonClick;
    // The record of the tapped card.
    engine::Event<std::shared_ptr<AddonPageData>> OnAddonCardClick;

    // Every record, or only the starred ones (all at once, in list order, titled "Favourites",
    // with a back button; a starred key no longer in the storage is dropped from the Favourites).
    // An add-on unstarred while the favourites are open leaves them at once; one starred
    // elsewhere joins them when they are next on top.
    enum class Content { Every, Favourites };

    // A page built after another list page starts with every record requested so far.
    AddonsListPage(PageStack& mainPageStack, AddonPageDataStorage& addonPageDataStorage,
                   Content content = Content::Every);

    void Dispose() override;
    // The cards' pictures still on their way are wanted at once while this page is on top, and
    // wait behind the page over it otherwise; the favourites take in the stars changed meanwhile.
    void OnPageInStackOrderChange(bool isLast) override;

    AddonsListPageElementsContainer& ElementsContainer() const { return _elementsContainer; }

    // Pushes the record's add-on page on this page's stack.
    void ShowAddonPageWithAddonData(std::shared_ptr<AddonPageData> record);
    // Requests the next batch from the storage and appends it to the list.
    void LoadNextAddonPageData();
    // Appends every record requested so far.
    void SetLoadingAddonPageData();
    void DisableLoadingElementIfNothingToLoad();
    // Opens the side menu over the list.
    void OnMenuButton();
    // An open search closes first; the list itself stays.
    void OnEscape() override;
    // None when the view has no search.
    AddonsListSearch* Search() const { return _search.get(); }
    // What a pull does: nothing while a refresh runs or for a catalogue that cannot be fetched
    // again; completes with the outcome shown (Busy for nothing done).
    engine::Task<CatalogueRefresh> RefreshList();

private:
    void AppendRecords(int from, int to);
    void StartRefresh() { RefreshList(); }
    void FollowRefreshability(bool isLast);
    // The storage's records instead of those shown, from the top, with as many asked for as
    // `requested`.
    void ShowNewRecords(int requested);
    // Favourites whose add-ons the storage no longer holds are dropped.
    void KeepOnlyListedFavourites();
    // Requested records whose preview information has not come yet: they have no card. Asked
    // every frame by the list's notice, so it walks the range in place.
    template <class Visit>
    void ForEachRecordWithoutCard(Visit visit) const;
    std::optional<double> NextRetryOfWaitingRecords() const;
    void RetryWaitingRecordsNow();
    void ShowFavourites();
    // The records of the storage whose keys are starred, in list order.
    std::vector<std::shared_ptr<AddonPageData>> StarredRecords() const;
    void FollowUnstarring(const std::string& key);
    void ShowStarredInPlace(std::vector<std::shared_ptr<AddonPageData>> starred);

    AddonsListPageElementsContainer& _elementsContainer;
    AddonPageDataStorage& _addonPageDataStorage;
    std::unique_ptr<AddonsListSearch> _search;
    const Content _content;
    // The storage's generation of the records shown.
    int _shownGeneration = 0;
    engine::Subscriptions _favouritesSubscriptions;
};

}  // namespace catalogue
