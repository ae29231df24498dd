#pragma once
// Where content sits inside a rectangle, for text alignment and layout groups' child alignment.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 = left/bottom, 0.5 = centre, 1 = right/top.
constexpr float HorizontalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
constexpr float VerticalFraction(TextAnchor anchor) {
    return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
