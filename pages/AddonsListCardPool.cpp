/*
 * Hands out waiting cards in the order they came back and has the creator build one when no live
 * card waits. A returned card is reset, switched off and parked under one scene object, which the
 * pools of this class share.
 */
#include "pages/AddonsListCardPool.h"

#include <stdexcept>

#include "app/framework/ICreation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace catalogue {

AddonsListCard& AddonsListCardPool::GetFree() {
    AddonsListCard* card = nullptr;
    // A card destroyed while it waited reads as null here and is dropped, so the search goes on to
    // the next one.
    while (card == nullptr && !_freeCards.empty()) {
        card = _freeCards.front().Get();
        _freeCards.pop_front();
    }
    if (card == nullptr) {
        if (_creator == nullptr) {
            throw std::logic_error("the add-on card pool has no creator");
        }
        card = &_creator->Create();
    }
    card->Object().SetActive(true);
    return *card;
}

void AddonsListCardPool::SetFree(AddonsListCard& toSetFree) {
    toSetFree.ToBaseState();
    toSetFree.Object().SetActive(false);
    toSetFree.Object().SetParent(&PoolParent(toSetFree.GetScene()),
                                 engine::ParentPlacement::KeepLocal);
    _freeCards.emplace_back(&toSetFree);
}

engine::GameObject& AddonsListCardPool::PoolParent(engine::Scene& scene) {
    engine::GameObject* parent = s_addonsListCardPoolParent.Get();
    if (parent == nullptr || &parent->GetScene() != &scene || parent->IsDestroyed()) {
        parent = &scene.CreateObject("AddonsListCardPool");
        s_addonsListCardPoolParent = parent;
    }
    return *parent;
}

}  // namespace catalogue
