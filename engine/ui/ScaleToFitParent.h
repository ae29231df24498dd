#pragma once
// Keeps a fixed-size layout whole on smaller screens: scales its object uniformly, never above 1,
// so that its rectangle fits inside its parent's, and places it at the top centre of the parent.
// A layout drawn for a tall screen stays as drawn there and shrinks as one piece elsewhere.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ScaleToFitParent : public Component {
public:
    // The scale for a rectangle of `size` inside `room`: at most 1, both sides inside.
    static float ScaleFor(Vector2 size, Vector2 room);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();

    // The parent's size at the last fit; none before the first.
    Vector2 _fittedRoom{-1.0f, -1.0f};
};

}  // namespace engine
