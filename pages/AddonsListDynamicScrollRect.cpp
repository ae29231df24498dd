/*
 * Keeps a run of cards matched to a run of consecutive DataSource indices. The overrides tell
 * whether a further element exists at either end and add or remove one there; cards come from a
 * pool and go back to it, and their taps are passed on as OnAddonCardClick. Initialize must come
 * first, since it builds that pool and its creator. Replacing the records either empties the list
 * and returns to the top, or rebuilds the cards from a record that stays.
 */
#include "pages/AddonsListDynamicScrollRect.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"

namespace catalogue {

void AddonsListDynamicScrollRect::Initialize() {
    if (IsInitialized()) {
        return;
    }
    DynamicScrollRect::Initialize();
    _creator = std::make_unique<AddonsListCardCreator>(GetScene(), cardTemplate);
    _addonPageDataPool = std::make_unique<AddonsListCardPool>();
    _addonPageDataPool->SetCreator(_creator.get());
    _creator->SetPool(_addonPageDataPool.get());
}

void AddonsListDynamicScrollRect::ToBaseState() {
    DynamicScrollRect::ToBaseState();
    DataSource().clear();
    OnLastElementAdded.Clear();
    OnAddonCardClick.Clear();
    ClearCardsInUse();
}

void AddonsListDynamicScrollRect::ReplaceDataSource(
    std::vector<std::shared_ptr<AddonPageData>> records) {
    // Calls the base class's reset, not this class's own, which would also drop the subscribers of
    // both events.
    DynamicScrollRect::ToBaseState();
    ReleaseShown();
    DataSource() = std::move(records);
    if (AdaptiveScrollRectForPivot* scroll = ScrollView()) {
        scroll->StopMovement();
        if (engine::RectTransform* content = scroll->Content()) {
            content->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
}

void AddonsListDynamicScrollRect::ChangeDataSourceInPlace(
    std::vector<std::shared_ptr<AddonPageData>> records) {
    if (_cardsInUse.empty()) {
        DataSource() = std::move(records);
        return;
    }
    // The first old record from the top shown card on that stays.
    const auto& old = DataSource();
    // Example: the cards start at index 3 of A B C D E F and D is taken out. D is not found, E is
    // found at new index 3, so the cards start there again.
    int first = -1;
    for (auto i = static_cast<std::size_t>(_cardsInUse.front().first); i < old.size() && first < 0;
         ++i) {
        const auto found = std::find(records.begin(), records.end(), old[i]);
        if (found != records.end()) {
            first = static_cast<int>(found - records.begin());
        }
    }
    // With none of them left the last new record is used; an empty `records` gives -1, and the
    // list stays without cards.
    if (first < 0) {
        first = static_cast<int>(records.size()) - 1;
    }
    const std::size_t shown = _cardsInUse.size();
    // The top edge of the first card stays put while the cards after it change.
    ChangeElementAtBottomPosition();
    ReleaseShown();
    SetElementsShown(0);
    DataSource() = std::move(records);
    if (first < 0) {
        return;
    }
    _firstIndexWhenEmpty = first;
    std::size_t added = 0;
    // Puts back up to as many cards as before; fewer when the records run out or one without its
    // preview information comes.
    while (added < shown && IsElementsToAddAtBottomExist()) {
        AddLast();
        ++added;
    }
    // Back to 0, so a list emptied later fills from its first record.
    _firstIndexWhenEmpty = 0;
    SetElementsShown(added);
}

void AddonsListDynamicScrollRect::ClearCardsInUse() {
    for (const auto& [index, card] : _cardsInUse) {
        _addonPageDataPool->SetFree(*card);
    }
    _cardsInUse.clear();
}

void AddonsListDynamicScrollRect::ShowAddonPageWithAddonData(
    std::shared_ptr<AddonPageData> record) {
    OnAddonCardClick.Raise(std::move(record));
}

bool AddonsListDynamicScrollRect::IsElementsToAddAtTopExist() const {
    return !_cardsInUse.empty() && _cardsInUse.front().first > 0;
}

bool AddonsListDynamicScrollRect::IsElementsToAddAtBottomExist() const {
    const auto next =
        static_cast<std::size_t>(_cardsInUse.empty() ? _firstIndexWhenEmpty : LastUsedIndex() + 1);
    return next < DataSource().size() && DataSource()[next]->IsPreviewInformationLoaded();
}

void AddonsListDynamicScrollRect::AddFirst() {
    const int index = _cardsInUse.front().first - 1;
    AddonsListCard& card = TakeCard(index);
    card.Object().SetAsFirstSibling();
    _cardsInUse.emplace_front(index, &card);
}

void AddonsListDynamicScrollRect::AddLast() {
    const int index = _cardsInUse.empty() ? _firstIndexWhenEmpty : LastUsedIndex() + 1;
    AddonsListCard& card = TakeCard(index);
    card.Object().SetAsLastSibling();
    _cardsInUse.emplace_back(index, &card);
    // The card is already in _cardsInUse, so a handler that reads LastUsedIndex sees it counted.
    if (static_cast<std::size_t>(index) + 1 == DataSource().size()) {
        OnLastElementAdded.Raise();
    }
}

void AddonsListDynamicScrollRect::RemoveFirst() {
    AddonsListCard* card = _cardsInUse.front().second;
    _cardsInUse.pop_front();
    _addonPageDataPool->SetFree(*card);
}

void AddonsListDynamicScrollRect::RemoveLast() {
    AddonsListCard* card = _cardsInUse.back().second;
    _cardsInUse.pop_back();
    _addonPageDataPool->SetFree(*card);
}

AddonsListCard& AddonsListDynamicScrollRect::TakeCard(int index) {
    AddonsListCard& card = _addonPageDataPool->GetFree();
    card.Object().SetParent(&ScrollView()->Content()->Object(), engine::ParentPlacement::KeepLocal);
    card.SetAddonPageData(DataSource()[static_cast<std::size_t>(index)]);
    // Subscribed at each taking, because SetFree resets the card and with it drops its listeners.
    card.OnCardClickEvent.Subscribe(this, &AddonsListDynamicScrollRect::ShowAddonPageWithAddonData);
    return card;
}

}  // namespace catalogue
