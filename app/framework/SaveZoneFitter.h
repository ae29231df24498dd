#pragma once
// Keeps a page's rectangle inside the screen's safe area and, while one is shown, above the banner
// advertisement: the safe area is taken once, when it is created; the strip for the banner comes
// and goes with the banner (BannerSpace). Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

namespace catalogue {

class SaveZoneFitter : public engine::Component {
public:
    // The ad network's standard banner is 320 x 50.
    static constexpr float StandardBannerHeight = 50.0f;

    struct Anchors {
        engine::Vector2 min;
        engine::Vector2 max;
        bool operator==(const Anchors&) const = default;
    };
    // The safe area (y-up, bottom-left origin) as anchors over `screen`, less a strip of twice the
    // banner height at its bottom. `screen` must have positive sides.
    static Anchors SafeAnchors(engine::Rect safeArea, engine::Vector2 screen, float bannerHeight);

protected:
    void Awake() override;

private:
    void Fit(bool bannerShown);

    engine::Rect _safeArea;
    engine::Vector2 _screen;
    engine::Subscriptions _bannerSubscriptions;
};

}  // namespace catalogue
