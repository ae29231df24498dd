#pragma once
// Builds add-on cards from the card template for the list's card pool. Main thread only.

#include "app/framework/ICreation.h"
#include "engine/core/Scene.h"
#include "pages/AddonsListCard.h"

namespace catalogue {

class AddonsListCardCreator : public ICreation<AddonsListCard> {
public:
    // The template builds a parentless object with an AddonsListCard on its root.
    AddonsListCardCreator(engine::Scene& scene, engine::ObjectTemplate cardTemplate);

    IPool<AddonsListCard>* Pool() override { return _pool; }
    void SetPool(IPool<AddonsListCard>* pool) override { _pool = pool; }
    // Throws std::logic_error when there is no template or it yields no card.
    AddonsListCard& Create() override;

private:
    engine::Scene& _scene;
    const engine::ObjectTemplate _cardTemplate;
    IPool<AddonsListCard>* _pool = nullptr;
};

}  // namespace catalogue
