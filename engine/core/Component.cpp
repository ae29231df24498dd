/*
 * Reaches the transform and scene through the owning object, and keeps the flags that decide
 * whether hooks apply. The owner is null until AttachComponent sets it, so a component's
 * constructor must not call these accessors.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

RectTransform& Component::Transform() const {
    return _object->Transform();
}

Scene& Component::GetScene() const {
    return _object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    _object->GetScene().RefreshActivity(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _object->ActiveInHierarchy() && !_destroyRequested;
}

void Component::Update() {
    _wantsUpdate = false;
}

void Component::LateUpdate() {
    _wantsLateUpdate = false;
}

}  // namespace engine
