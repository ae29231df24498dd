#pragma once
// The companion of one native-ad element, on a child object stretched over it with a box collider
// of its own: it switches the element's tap area (the element's box collider) off while something
// covers the element. It counts the covering panels overlapping it (objects on
// layer 8 drawn above the element) and keeps the tap area on exactly while the count is 0; other
// writers (the native view pool, a dialogue box holding the view) set the count directly.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/IContactListener.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace catalogue {

class NativeAdBoxColliderDisabler : public engine::Component, public engine::IContactListener {
public:
    static constexpr int NativeDisablerLayer = 8;

    // The element's own collider: its tap area.
    engine::WeakRef<engine::BoxCollider2D> DependentCollider;

    int CountOfDisablers() const { return _countOfDisablers; }
    void SetCountOfDisablers(int count);
    void EnableDependentCollider(bool isEnable);
    // `collider` is on the covering layer and drawn at or above the element: on a canvas sorted
    // higher, or on the same canvas after it.
    bool IsCollidedWithDisabler(const engine::BoxCollider2D& collider) const;

    void OnContactBegin(engine::BoxCollider2D& other) override;
    void OnContactEnd(engine::BoxCollider2D& other) override;

    // Whether `a` is drawn after `b` within the same canvas (later in the depth-first order).
    static bool IsDrawnAfter(const engine::GameObject& a, const engine::GameObject& b);

protected:
    // Starts the count at 0.
    void Start() override;

private:
    int _countOfDisablers = 0;
};

}  // namespace catalogue
