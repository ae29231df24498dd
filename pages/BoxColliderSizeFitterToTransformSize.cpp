/*
 * Copies the rectangle's size to the collider in Start and logs an error if there is no collider;
 * later changes of the rectangle do not reach it.
 */
#include "pages/BoxColliderSizeFitterToTransformSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"

namespace catalogue {

void BoxColliderSizeFitterToTransformSize::Start() {
    auto* collider = GetComponent<engine::BoxCollider2D>();
    if (collider == nullptr) {
        engine::Log::Error("collider sizer on '" + Object().Name() +
                           "' has no box collider on its object");
        return;
    }
    collider->SetSize(Transform().Size());
}

}  // namespace catalogue
