#pragma once
// A physics shape on an object: a box or a circle in world units, centred on the object's pivot
// plus an offset in its local space, scaled by the object's world scale. A solid shape blocks
// moving bodies; a trigger only reports overlaps. Its layer is its object's layer. While it is
// active and enabled it belongs to its scene's PhysicsWorld2D; disabling or destroying it ends
// its contacts at once. A shape moves with the Body2D on its own object, if there is one; shapes
// without one are static (or moved by their transform). Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Body2D;

class Shape2D : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    int Layer() const;

    // The body on the same object; none for a static shape.
    Body2D* AttachedBody() const;
    // Where the shape is now, in world space.
    virtual WorldShape InWorld() const = 0;

protected:
    Vector2 WorldCenter() const;
    Vector2 WorldScale() const;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    Vector2 _offset{};
    bool _isTrigger = false;
    std::uint32_t _shapeId = 0;  // set while registered with a PhysicsWorld2D
};

}  // namespace engine
