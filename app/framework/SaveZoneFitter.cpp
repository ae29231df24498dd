#include "app/framework/SaveZoneFitter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace catalogue {

SaveZoneFitter::Anchors SaveZoneFitter::SafeAnchors(engine::Rect safeArea, engine::Vector2 screen,
                                                    float bannerHeight) {
    return {{safeArea.x / screen.x, (safeArea.y + 2.0f * bannerHeight) / screen.y},
            {(safeArea.x + safeArea.width) / screen.x, (safeArea.y + safeArea.height) / screen.y}};
}

void SaveZoneFitter::Awake() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        engine::Log::Error("cannot fit '" + Object().Name() + "' to the safe area: the screen is " +
                           std::to_string(engine::Screen::Width()) + "x" +
                           std::to_string(engine::Screen::Height()));
        return;
    }
    const Anchors anchors = SafeAnchors(engine::Screen::SafeArea(), screen, StandardBannerHeight);
    Transform().SetAnchors(anchors.min, anchors.max);
}

}  // namespace catalogue
