#include "ads/views/ConsentFrameFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace catalogue {

void ConsentFrameFitter::Fit() {
    const engine::GameObject* parent = Object().Parent();
    if (parent == nullptr) {
        return;
    }
    const engine::Vector2 room = parent->Transform().Size();
    if (room.x <= 0.0f || room.y <= 0.0f) {
        return;
    }
    // A narrow screen shrinks the frame to its width first; the height left is in frame units.
    const float narrowing = std::min(1.0f, room.x / designWidth);
    const float available = room.y / narrowing;
    const float height = std::clamp(available, shortestHeight, designHeight);
    const float scale = narrowing * std::min(1.0f, available / height);
    engine::RectTransform& rect = Transform();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // A shrunk frame keeps to the middle.
    const float left = scale < 1.0f ? (room.x - designWidth * scale) / 2.0f : 0.0f;
    rect.SetAnchoredPosition({left, 0.0f});
    if (rect.SizeDelta() != engine::Vector2{designWidth, height}) {
        rect.SetSizeDelta({designWidth, height});
    }
    if (rect.LocalScale() != engine::Vector2{scale, scale}) {
        rect.SetLocalScale({scale, scale});
    }
}

}  // namespace catalogue
