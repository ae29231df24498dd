/*
 * Turns the safe area and the banner's state into anchors for the object's rectangle. Awake stores
 * the screen measurements, fits once and then subscribes, so each later banner change refits from
 * the stored values.
 */
#include "app/framework/SaveZoneFitter.h"

#include <string>

#include "app/framework/BannerSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace catalogue {

SaveZoneFitter::Anchors SaveZoneFitter::SafeAnchors(engine::Rect safeArea, engine::Vector2 screen,
                                                    float bannerHeight) {
    // On a 1000 x 2000 screen with a safe area of 1000 x 1800 starting at y 100, a banner height
    // of 50 gives a bottom anchor of (100 + 100) / 2000 = 0.1 and a top anchor of 0.95.
    return {{safeArea.x / screen.x, (safeArea.y + 2.0f * bannerHeight) / screen.y},
            {(safeArea.x + safeArea.width) / screen.x, (safeArea.y + safeArea.height) / screen.y}};
}

void SaveZoneFitter::Awake() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    // Both sides are divisors in SafeAnchors. Returning here also skips the subscription, so the
    // anchors stay as they were.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        engine::Log::Error("cannot fit '" + Object().Name() + "' to the safe area: the screen is " +
                           std::to_string(engine::Screen::Width()) + "x" +
                           std::to_string(engine::Screen::Height()));
        return;
    }
    _safeArea = engine::Screen::SafeArea();
    _screen = screen;
    Fit(BannerSpace::IsShown());
    _bannerSubscriptions.Add(BannerSpace::OnChanged(), this, &SaveZoneFitter::Fit);
}

void SaveZoneFitter::Fit(bool bannerShown) {
    const Anchors anchors =
        SafeAnchors(_safeArea, _screen, bannerShown ? StandardBannerHeight : 0.0f);
    Transform().SetAnchors(anchors.min, anchors.max);
}

}  // namespace catalogue
