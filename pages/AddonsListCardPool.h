#pragma once
// The add-on list's pool of cards: free cards wait, inactive and without listeners, under one
// scene object named "AddonsListCardPool", and are handed out oldest first. Main thread only.

#include <deque>

#include "app/framework/IPool.h"
#include "engine/core/Lifetime.h"
#include "pages/AddonsListCard.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace catalogue {

class AddonsListCardPool : public IPool<AddonsListCard> {
public:
    ICreation<AddonsListCard>* Creator() override { return _creator; }
    void SetCreator(ICreation<AddonsListCard>* creator) override { _creator = creator; }
    // An active card, new or under the pool object. Throws std::logic_error when a card must be
    // built and the pool has no creator.
    AddonsListCard& GetFree() override;
    void SetFree(AddonsListCard& toSetFree) override;

private:
    // Made on first use in the scene that asks, again when that object has gone.
    static engine::GameObject& PoolParent(engine::Scene& scene);
    static inline engine::WeakRef<engine::GameObject> s_addonsListCardPoolParent;

    // Cards die with the scene; a dead one is skipped.
    std::deque<engine::WeakRef<AddonsListCard>> _freeCards;
    ICreation<AddonsListCard>* _creator = nullptr;
};

}  // namespace catalogue
