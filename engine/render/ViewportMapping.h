#pragma once
// Maps the y-up design screen onto a y-down pixel target (window or offscreen surface): uniform
// scale to fit, centred, with letterbox bars on the longer side. Pure value type.

#include "engine/core/Math.h"

namespace engine {

class ViewportMapping {
public:
    ViewportMapping() = default;
    // A target or design of zero size maps everything to the target's origin.
    static ViewportMapping Fit(Vector2 designSize, Vector2 targetSize);

    Vector2 ToTarget(Vector2 design) const;
    Vector2 ToDesign(Vector2 target) const;

    // Target pixels per design pixel.
    float Scale() const { return _scale; }
    // Top-left corner of the design area in target pixels.
    Vector2 Offset() const { return _offset; }
    Vector2 DesignSize() const { return _designSize; }

private:
    Vector2 _designSize;
    float _scale = 0.0f;
    Vector2 _offset;
};

}  // namespace engine
