/*
 * Runs a list page over a pooled view, either for the whole catalogue or for the starred records.
 * In the catalogue, the list's last card asks the storage for more records, which are appended to
 * the list's DataSource; a search, a refresh or a newer storage generation replaces what is shown.
 * The favourites start from the records starred now, drop those that lose their star and are
 * compared again when the page returns to the top. Dispose hands the view back, so code that runs
 * later must check IsDisposed before touching it.
 */
#include "pages/AddonsListPage.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/ConnectionNotice.h"
#include "app/framework/PageNavigator.h"
#include "app/framework/PageStack.h"
#include "app/framework/StaticRoundingLoadingElement.h"
#include "data/Favourites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "pages/AddonPage.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/PullToRefresh.h"

namespace catalogue {

AddonsListPage::AddonsListPage(PageStack& mainPageStack, AddonPageDataStorage& addonPageDataStorage,
                               Content content)
    : UISimplePage(mainPageStack),
      _elementsContainer(TakeView(Pool)),
      _addonPageDataStorage(addonPageDataStorage),
      _content(content) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.MenuButton().OnClick.Subscribe([this] { OnMenuButtonClick.Raise(); });
    OnMenuButtonClick.Subscribe(this, &AddonsListPage::OnMenuButton);
    AddonsListDynamicScrollRect& list = _elementsContainer.AddonsScrollRect();
    list.OnLastElementAdded.Subscribe(this, &AddonsListPage::LoadNextAddonPageData);
    list.OnLastElementAdded.Subscribe(this, &AddonsListPage::DisableLoadingElementIfNothingToLoad);
    list.OnAddonCardClick.Subscribe(
        [this](std::shared_ptr<AddonPageData> record) { OnAddonCardClick.Raise(record); });
    OnAddonCardClick.Subscribe(this, &AddonsListPage::ShowAddonPageWithAddonData);
    // The favourites leave early: search, pull-to-refresh, loading of further records and the
    // connection notice are set up for the whole catalogue below.
    if (_content == Content::Favourites) {
        if (engine::Button* back = _elementsContainer.backButton) {
            back->OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
        }
        OnBackButtonClick.Subscribe(this, &AddonsListPage::OnEscape);
        ShowFavourites();
        return;
    }
    if (_elementsContainer.HasSearch() || _elementsContainer.HasCategories()) {
        _search = std::make_unique<AddonsListSearch>(_elementsContainer, _addonPageDataStorage);
    }
    _shownGeneration = _addonPageDataStorage.Generation();
    if (PullToRefresh* pull = _elementsContainer.pullToRefresh) {
        pull->SetAtListStart([&list] { return list.ShowsFirstRecord(); });
        pull->OnRefresh.Subscribe(this, &AddonsListPage::StartRefresh);
        FollowRefreshability(true);
    }
    // A non-zero index means that records were asked for before this page, so those are shown
    // without asking again; otherwise the first batch is requested.
    if (_addonPageDataStorage.AddonPageDataIndexToStartLoad() != 0) {
        SetLoadingAddonPageData();
    } else {
        LoadNextAddonPageData();
    }
    // A reused view keeps the spinner as its last page left it.
    DisableLoadingElementIfNothingToLoad();
    if (ConnectionNotice* notice = _elementsContainer.connectionNotice) {
        // The view stops the notice when it is handed back; until then the page may be gone.
        notice->Follow(
            [this, alive = Watch()]() -> std::optional<double> {
                return alive.IsAlive() ? NextRetryOfWaitingRecords() : std::nullopt;
            },
            [this, alive = Watch()] {
                if (alive.IsAlive()) {
                    RetryWaitingRecordsNow();
                }
            });
    }
}

// Visits the records already asked for that lie past the last card. With the last card at index 7,
// 20 asked for and 50 in the storage, these are 8 to 19; with no card the range starts at 0.
template <class Visit>
void AddonsListPage::ForEachRecordWithoutCard(Visit visit) const {
    const auto& records = _addonPageDataStorage.GetAddonPageData();
    const int from = _elementsContainer.AddonsScrollRect().LastUsedIndex() + 1;
    const int to = std::min(_addonPageDataStorage.AddonPageDataIndexToStartLoad(),
                            static_cast<int>(records.size()));
    for (int i = std::max(from, 0); i < to; ++i) {
        if (const auto& record = records[static_cast<std::size_t>(i)]) {
            visit(*record);
        }
    }
}

std::optional<double> AddonsListPage::NextRetryOfWaitingRecords() const {
    std::optional<double> soonest;
    ForEachRecordWithoutCard([&](const AddonPageData& record) {
        const std::optional<double> next = record.NextRetryTime();
        if (next && (!soonest || *next < *soonest)) {
            soonest = next;
        }
    });
    return soonest;
}

void AddonsListPage::RetryWaitingRecordsNow() {
    ForEachRecordWithoutCard([](AddonPageData& record) { record.RetryWaitingPartsNow(); });
}

void AddonsListPage::OnPageInStackOrderChange(bool isLast) {
    UISimplePage::OnPageInStackOrderChange(isLast);
    if (IsDisposed()) {
        return;
    }
    FollowRefreshability(isLast);
    // A refresh made by a list page that lay over this one.
    if (isLast && _content == Content::Every &&
        _shownGeneration != _addonPageDataStorage.Generation()) {
        // The new list's index is passed as the number wanted, so nothing more is asked for unless
        // it is still 0.
        ShowNewRecords(_addonPageDataStorage.AddonPageDataIndexToStartLoad());
    }
    // Stars taken or given while the favourites lay covered.
    if (isLast && _content == Content::Favourites) {
        std::vector<std::shared_ptr<AddonPageData>> starred = StarredRecords();
        // Compares the record pointers and their order, so an unchanged set keeps its cards
        // untouched.
        if (starred != _elementsContainer.AddonsScrollRect().DataSource()) {
            ShowStarredInPlace(std::move(starred));
        }
    }
    // Pictures still on their way wait behind what the page over this one shows.
    const TransferPriority priority =
        isLast ? TransferPriority::Visible : TransferPriority::Prefetch;
    for (const auto& [index, card] : _elementsContainer.AddonsScrollRect().CardsInUse()) {
        if (const auto& record = card->GetAddonPageData()) {
            record->SetPriority(AddonPageData::Parts::PreviewImage, priority);
        }
    }
}

void AddonsListPage::Dispose() {
    UISimplePage::Dispose();
    // The favourites' event would otherwise still call into this page after its view has gone.
    _favouritesSubscriptions.Clear();
    _search.reset();
    // The view's reset drops the list's and the menu button's subscribers.
    _elementsContainer.SetFree();
}

void AddonsListPage::ShowAddonPageWithAddonData(std::shared_ptr<AddonPageData> record) {
    _mainPageStack.ShowPageLast(std::make_shared<AddonPage>(_mainPageStack, std::move(record)));
}

void AddonsListPage::LoadNextAddonPageData() {
    if (_content == Content::Favourites) {
        return;
    }
    // The matches are all known already; more records are asked for once the search ends.
    if (_search && _search->IsFiltering()) {
        return;
    }
    // The call below moves the storage's index on, and the difference is the new batch: from 10 to
    // 20, records 10 to 19 are appended. If the index does not move, nothing is appended.
    const int start = _addonPageDataStorage.AddonPageDataIndexToStartLoad();
    _addonPageDataStorage.LoadPreviewInformationForNextAddonPageData();
    AppendRecords(start, _addonPageDataStorage.AddonPageDataIndexToStartLoad());
}

void AddonsListPage::SetLoadingAddonPageData() {
    AppendRecords(0, _addonPageDataStorage.AddonPageDataIndexToStartLoad());
}

void AddonsListPage::DisableLoadingElementIfNothingToLoad() {
    if (_content == Content::Favourites || (_search && _search->IsFiltering())) {
        _elementsContainer.LoadingElement().Object().SetActive(false);
        return;
    }
    // The spinner stays while the last card is short of the last record: of 50 records, a last
    // index of 39 gives 40 and shows it, 49 gives 50 and hides it.
    const auto total = _addonPageDataStorage.GetAddonPageData().size();
    const auto shownUpTo =
        static_cast<std::size_t>(_elementsContainer.AddonsScrollRect().LastUsedIndex() + 1);
    _elementsContainer.LoadingElement().Object().SetActive(shownUpTo != total);
}

void AddonsListPage::OnMenuButton() {
    PageNavigator::Current().ShowMainMenu(_mainPageStack);
}

void AddonsListPage::OnEscape() {
    // Closes the topmost thing first: a box in the local stack is left to the base class, then an
    // open search closes, then the favourites page goes; otherwise the base class decides.
    if (LocalPageStack().Top() == nullptr) {
        if (_search && _search->IsOpen()) {
            _search->Close();
            return;
        }
        // Unlike the list of every add-on, the favourites lie over another page.
        if (_content == Content::Favourites) {
            _mainPageStack.HideLastPage();
            return;
        }
    }
    UISimplePage::OnEscape();
}

void AddonsListPage::FollowRefreshability(bool isLast) {
    if (PullToRefresh* pull = _elementsContainer.pullToRefresh) {
        pull->SetEnabled(isLast && _content == Content::Every &&
                         _addonPageDataStorage.CanRefresh());
    }
}

engine::Task<CatalogueRefresh> AddonsListPage::RefreshList() {
    PullToRefresh* pull = _elementsContainer.pullToRefresh;
    // A box over the list (the local stack) holds the list as it is.
    if (_content != Content::Every || !_addonPageDataStorage.CanRefresh() ||
        _addonPageDataStorage.IsRefreshing() || LocalPageStack().Top() != nullptr) {
        co_return CatalogueRefresh::Busy;
    }
    if (pull != nullptr) {
        pull->ShowRefreshing();
    }
    // Kept from before the wait: the storage may count from 0 again with a new list, and
    // ShowNewRecords asks for as many as before.
    const int requested = _addonPageDataStorage.AddonPageDataIndexToStartLoad();
    // The page is a Lifetime: once it is gone, this coroutine is abandoned here.
    const CatalogueRefresh outcome = co_await _addonPageDataStorage.Refresh();
    // The page object can outlive its Dispose, and by then the view belongs to the pool again.
    if (IsDisposed()) {
        co_return outcome;
    }
    PullToRefresh::State line = PullToRefresh::State::Failed;
    switch (outcome) {
        case CatalogueRefresh::Changed:
            ShowNewRecords(requested);
            line = PullToRefresh::State::Updated;
            break;
        case CatalogueRefresh::Unchanged:
            line = PullToRefresh::State::UpToDate;
            break;
        case CatalogueRefresh::Offline:
            line = PullToRefresh::State::Offline;
            break;
        case CatalogueRefresh::Failed:
            break;
        case CatalogueRefresh::Busy:
            line = PullToRefresh::State::Hidden;
            break;
    }
    if (pull != nullptr) {
        line == PullToRefresh::State::Hidden ? pull->Reset() : pull->ShowOutcome(line);
    }
    co_return outcome;
}

// Rebuilds the page for the storage's present list. The old cards and records go first, the search
// then follows the new list, records are asked for next, and last they are shown as matches or as
// the plain list.
void AddonsListPage::ShowNewRecords(int requested) {
    // Noted first, so that OnPageInStackOrderChange does not rebuild again for the same
    // generation.
    _shownGeneration = _addonPageDataStorage.Generation();
    KeepOnlyListedFavourites();
    _elementsContainer.AddonsScrollRect().ReplaceDataSource({});
    if (_search) {
        _search->FollowNewList();
    }
    // As many records asked for as before, so that a search finds among as many.
    const int total = static_cast<int>(_addonPageDataStorage.GetAddonPageData().size());
    // Asks for one batch even when none was requested before, as long as there are records. With
    // 30 requested, 50 in total and batches of 10, the index goes 0, 10, 20, 30 and stops; with a
    // total of 12, the goal is 12.
    const auto moreToAsk = [&] {
        const int index = _addonPageDataStorage.AddonPageDataIndexToStartLoad();
        return index == 0 ? total > 0 : index < std::min(requested, total);
    };
    while (moreToAsk()) {
        _addonPageDataStorage.LoadPreviewInformationForNextAddonPageData();
    }
    const int asked = _addonPageDataStorage.AddonPageDataIndexToStartLoad();
    // While a search filters, the list shows its matches, so the new records go to the search
    // alone and are not appended.
    if (_search && _search->IsFiltering()) {
        _search->FollowRecords(0, asked);
        _search->ApplyAgain();
    } else {
        AppendRecords(0, asked);
    }
    DisableLoadingElementIfNothingToLoad();
}

void AddonsListPage::KeepOnlyListedFavourites() {
    const auto& records = _addonPageDataStorage.GetAddonPageData();
    // An empty storage (a list still on its way) says nothing of what left.
    if (records.empty()) {
        return;
    }
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const auto& record : records) {
        keys.push_back(record->AddonKey());
    }
    // The whole storage counts, not just the records asked for so far: otherwise an add-on not yet
    // scrolled to would lose its star.
    Favourites::Instance().KeepOnly(keys);
}

void AddonsListPage::ShowFavourites() {
    Favourites& favourites = Favourites::Instance();
    KeepOnlyListedFavourites();
    std::vector<std::shared_ptr<AddonPageData>> starred = StarredRecords();
    _elementsContainer.ShowAsFavourites(starred.empty());
    _elementsContainer.AddonsScrollRect().DataSource() = std::move(starred);
    _elementsContainer.LoadingElement().Object().SetActive(false);
    _favouritesSubscriptions.Add(favourites.OnChanged,
                                 [this](const std::string& key) { FollowUnstarring(key); });
}

// Gives the starred records in the storage's order, not in the order the stars were given.
std::vector<std::shared_ptr<AddonPageData>> AddonsListPage::StarredRecords() const {
    const Favourites& favourites = Favourites::Instance();
    std::vector<std::shared_ptr<AddonPageData>> starred;
    for (const auto& record : _addonPageDataStorage.GetAddonPageData()) {
        const std::string key = record->AddonKey();
        if (!key.empty() && favourites.Contains(key)) {
            starred.push_back(record);
            // The list stops at the first record without its preview information, and a starred
            // record may lie beyond what the catalogue page has asked for, so it is loaded here.
            if (!record->IsPreviewInformationLoaded()) {
                record->LoadPreviewInformation();
            }
        }
    }
    return starred;
}

// Handles a lost star; one given while this page shows is picked up by OnPageInStackOrderChange
// when the page comes back to the top.
void AddonsListPage::FollowUnstarring(const std::string& key) {
    if (Favourites::Instance().Contains(key)) {
        return;
    }
    // A copy, because ChangeDataSourceInPlace compares the list's old records with the new ones to
    // find the place to keep.
    std::vector<std::shared_ptr<AddonPageData>> starred =
        _elementsContainer.AddonsScrollRect().DataSource();
    const auto left = std::remove_if(starred.begin(), starred.end(), [&key](const auto& record) {
        return record->AddonKey() == key;
    });
    if (left == starred.end()) {
        return;
    }
    starred.erase(left, starred.end());
    ShowStarredInPlace(std::move(starred));
}

void AddonsListPage::ShowStarredInPlace(std::vector<std::shared_ptr<AddonPageData>> starred) {
    const bool empty = starred.empty();
    _elementsContainer.AddonsScrollRect().ChangeDataSourceInPlace(std::move(starred));
    _elementsContainer.ShowAsFavourites(empty);
    _elementsContainer.LoadingElement().Object().SetActive(false);
}

// Adds the records from index `from` up to but not including `to`, with both bounds clipped to
// what exists: from -1 to 60 with 50 records gives 0 to 49. It does not look for duplicates, so
// callers pass ranges that are not in the list yet.
void AddonsListPage::AppendRecords(int from, int to) {
    const auto& records = _addonPageDataStorage.GetAddonPageData();
    auto& dataSource = _elementsContainer.AddonsScrollRect().DataSource();
    // The storage's index may be set from outside; only existing records are appended.
    const int end = std::min(to, static_cast<int>(records.size()));
    if (_search) {
        _search->FollowRecords(std::max(from, 0), end);
    }
    for (int i = std::max(from, 0); i < end; ++i) {
        dataSource.push_back(records[static_cast<std::size_t>(i)]);
    }
}

}  // namespace catalogue
