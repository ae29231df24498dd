#pragma once
// An axis-aligned overlap box for ContactWorld. By default it covers its object's rectangle in
// world space; SetSize gives it an explicit size instead, centred on the pivot. The offset moves
// it in the object's local space. Its layer is its object's layer. While it is active and enabled
// it belongs to its scene's ContactWorld; disabling or destroying it ends its contacts at once.
// Main thread only.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    // The explicit size, or the rectangle's size while there is none.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    int Layer() const;

    // Axis-aligned bounds of the box in world space.
    Rect WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ContactWorld;

    std::optional<Vector2> _size;
    Vector2 _offset{};
    bool _isTrigger = false;
    std::uint32_t _contactId = 0;  // set while registered with a ContactWorld
};

}  // namespace engine
