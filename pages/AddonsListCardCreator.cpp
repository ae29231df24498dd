/*
 * Instantiates the card template into the scene and hands back the AddonsListCard on the new
 * object's root, failing with an exception instead of returning a null card.
 */
#include "pages/AddonsListCardCreator.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"

namespace catalogue {

AddonsListCardCreator::AddonsListCardCreator(engine::Scene& scene,
                                             engine::ObjectTemplate cardTemplate)
    : _scene(scene), _cardTemplate(std::move(cardTemplate)) {}

AddonsListCard& AddonsListCardCreator::Create() {
    if (!_cardTemplate) {
        throw std::logic_error("the add-on list has no card template");
    }
    engine::GameObject& object = _scene.Instantiate(_cardTemplate);
    auto* card = object.GetComponent<AddonsListCard>();
    if (card == nullptr) {
        // The object already stands in the scene here, so it is destroyed before the throw;
        // otherwise each failed call would leave one behind.
        _scene.Destroy(object);
        throw std::logic_error("card template '" + object.Name() +
                               "' has no AddonsListCard on its root object");
    }
    return *card;
}

}  // namespace catalogue
