/*
 * Places a pooled native view after the cards that complete a group of five and takes it away
 * again with its card. Each override lets the base class handle the card and adds the view's part;
 * the key, card index + 1, ties the two together, so _nativeInUse keeps the order of _cardsInUse.
 * Without a pool the cards are shown alone.
 */
#include "pages/AddonsListDynamicScrollRectWithNative.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "pages/NativeContainersPool.h"

namespace catalogue {

void AddonsListDynamicScrollRectWithNative::ToBaseState() {
    AddonsListDynamicScrollRect::ToBaseState();
    // The base reset clears the cards directly without going through ReleaseShown, so the views
    // are returned here; the cards' second release finds an empty list.
    ReleaseShown();
}

void AddonsListDynamicScrollRectWithNative::ReleaseShown() {
    AddonsListDynamicScrollRect::ReleaseShown();
    for (const auto& [key, view] : _nativeInUse) {
        if (NativeContainersPool::Pool != nullptr) {
            NativeContainersPool::Pool->SetFree(*view);
        }
    }
    _nativeInUse.clear();
}

void AddonsListDynamicScrollRectWithNative::RemoveNativeByIndex(int index) {
    const auto found = std::find_if(_nativeInUse.begin(), _nativeInUse.end(),
                                    [index](const auto& placed) { return placed.first == index; });
    if (found == _nativeInUse.end()) {
        return;
    }
    NativeComponentsContainer* view = found->second;
    _nativeInUse.erase(found);
    if (NativeContainersPool::Pool != nullptr) {
        NativeContainersPool::Pool->SetFree(*view);
    }
}

void AddonsListDynamicScrollRectWithNative::AddFirst() {
    AddonsListDynamicScrollRect::AddFirst();
    // The base class has just put the new card in front, so its index decides: 9 gives (9 + 1) % 5
    // == 0 and a view follows.
    const auto& [index, card] = _cardsInUse.front();
    if (!IsFollowedByNative(index)) {
        return;
    }
    if (NativeComponentsContainer* view = TakeNative()) {
        view->Object().SetAsFirstSibling();
        _nativeInUse.emplace_front(index + 1, view);
        // Card, then its native, then the card that was first before.
        card->Object().SetAsFirstSibling();
    }
}

void AddonsListDynamicScrollRectWithNative::AddLast() {
    AddonsListDynamicScrollRect::AddLast();
    const int index = _cardsInUse.back().first;
    if (!IsFollowedByNative(index)) {
        return;
    }
    if (NativeComponentsContainer* view = TakeNative()) {
        view->Object().SetAsLastSibling();
        _nativeInUse.emplace_back(index + 1, view);
    }
}

void AddonsListDynamicScrollRectWithNative::RemoveFirst() {
    // Before the card goes, as the key is read from it: card 4 gives key 5 and its view is
    // returned, card 3 gives key 4 and nothing is found.
    RemoveNativeByIndex(_cardsInUse.front().first + 1);
    AddonsListDynamicScrollRect::RemoveFirst();
}

void AddonsListDynamicScrollRectWithNative::RemoveLast() {
    RemoveNativeByIndex(_cardsInUse.back().first + 1);
    AddonsListDynamicScrollRect::RemoveLast();
}

NativeComponentsContainer* AddonsListDynamicScrollRectWithNative::TakeNative() {
    if (NativeContainersPool::Pool == nullptr) {
        return nullptr;
    }
    NativeComponentsContainer& view = NativeContainersPool::Pool->GetFree();
    view.Object().SetParent(&ScrollView()->Content()->Object(), engine::ParentPlacement::KeepLocal);
    return &view;
}

}  // namespace catalogue
