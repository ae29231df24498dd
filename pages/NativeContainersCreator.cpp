/*
 * Builds ad views on request and links to the pool beside it, reporting a missing template or a
 * template without a view as a logic error that names the object.
 */
#include "pages/NativeContainersCreator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace catalogue {

IPool<NativeComponentsContainer>* NativeContainersCreator::Pool() {
    // A pool given through SetPool is kept; a lookup that finds nothing is repeated on the next
    // call.
    if (_pool == nullptr) {
        _pool = GetComponent<IPool<NativeComponentsContainer>>();
    }
    return _pool;
}

NativeComponentsContainer& NativeContainersCreator::Create() {
    if (!nativeTemplate) {
        throw std::logic_error("native view creator '" + Object().Name() + "' has no template");
    }
    engine::GameObject& object = GetScene().Instantiate(nativeTemplate);
    auto* view = object.GetComponent<NativeComponentsContainer>();
    if (view == nullptr) {
        throw std::logic_error("native view template '" + object.Name() +
                               "' has no NativeComponentsContainer on its root");
    }
    return *view;
}

}  // namespace catalogue
