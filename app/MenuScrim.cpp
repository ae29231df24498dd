/*
 * Each frame, cancels the parent view's offset with the opposite position and sets the alpha by
 * how far the view is from its resting place.
 */
#include "app/MenuScrim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace catalogue {

void MenuScrim::LateUpdate() {
    engine::GameObject* view = Object().Parent();
    auto* image = GetComponent<engine::Image>();
    const float width = engine::Canvas::ScreenSize().x;
    if (view == nullptr || image == nullptr || width <= 0.0f) {
        return;
    }
    const engine::Vector2 offset = view->Transform().AnchoredPosition();
    Transform().SetAnchoredPosition({-offset.x, -offset.y});
    // With a width of 1000 and an offset of -250, shown is 0.75 and a shownAlpha of 0.5 gives
    // 0.375.
    const float shown = 1.0f - std::clamp(std::fabs(offset.x) / width, 0.0f, 1.0f);
    image->SetColor(image->GetColor().WithAlpha(shownAlpha * shown));
}

}  // namespace catalogue
