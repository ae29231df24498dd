/*
 * Fits a design rectangle into a pixel target with one scale and a centring offset, which both
 * conversions then apply in opposite directions.
 */
#include "engine/render/ViewportMapping.h"

namespace engine {

ViewportMapping ViewportMapping::Fit(Vector2 designSize, Vector2 targetSize) {
    ViewportMapping mapping;
    mapping._designSize = designSize;
    if (designSize.x <= 0.0f || designSize.y <= 0.0f || targetSize.x <= 0.0f ||
        targetSize.y <= 0.0f) {
        return mapping;
    }
    // A 1080x1920 design on a 1080x2400 target gets scale min(1, 1.25) = 1 and offset (0, 240).
    mapping._scale = std::min(targetSize.x / designSize.x, targetSize.y / designSize.y);
    mapping._offset = (targetSize - designSize * mapping._scale) * 0.5f;
    return mapping;
}

Vector2 ViewportMapping::ToTarget(Vector2 design) const {
    return {_offset.x + design.x * _scale, _offset.y + (_designSize.y - design.y) * _scale};
}

Vector2 ViewportMapping::ToDesign(Vector2 target) const {
    if (_scale <= 0.0f) {
        return {};
    }
    return {(target.x - _offset.x) / _scale, _designSize.y - (target.y - _offset.y) / _scale};
}

}  // namespace engine
