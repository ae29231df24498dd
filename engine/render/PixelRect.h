#pragma once
// A rectangle of whole output pixels, y-down from the target's top-left corner, as the renderer
// draws and redraws them. Pure value type.

#include <algorithm>

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;

    // Empty (zero size at the larger corner) when the two do not overlap.
    static constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
        const int left = std::max(a.x, b.x);
        const int top = std::max(a.y, b.y);
        const int right = std::min(a.Right(), b.Right());
        const int bottom = std::min(a.Bottom(), b.Bottom());
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    static constexpr bool Overlap(const PixelRect& a, const PixelRect& b) {
        return !Intersection(a, b).IsEmpty();
    }
};

}  // namespace engine
