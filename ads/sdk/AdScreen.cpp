/*
 * Registers itself as the process's current ad layer and holds one container for banners and one
 * for full-screen ads. Presenting an ad wraps its close callback, then builds a view that the
 * layer follows only through a weak reference. The frame update gives the back key to that view
 * first and then advances the simulated networks.
 */
#include "ads/sdk/AdScreen.h"

#include <limits>

#include "ads/sdk/AdSimulator.h"
#include "ads/sdk/BannerAdView.h"
#include "ads/sdk/FullScreenAdView.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace sdk {
namespace {
AdScreen*& CurrentScreen() {
    static AdScreen* screen = nullptr;
    return screen;
}
}  // namespace

AdScreen& AdScreen::Create(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("AdScreen");
    root.AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    return *root.AddComponent<AdScreen>();
}

AdScreen* AdScreen::Current() {
    return CurrentScreen();
}

void AdScreen::Awake() {
    CurrentScreen() = this;
    engine::UiFactory ui(GetScene());
    _banners = &ui.Object(Object(), "Banners");
    engine::Stretch(_banners->Transform());
    _fullScreen = &ui.Object(Object(), "FullScreen");
    engine::Stretch(_fullScreen->Transform());
}

void AdScreen::OnDestroy() {
    // A newer layer may have registered already; destroying the older one must not clear it.
    if (CurrentScreen() == this) {
        CurrentScreen() = nullptr;
    }
}

bool AdScreen::Present(FullScreenAd ad) {
    if (IsFullScreenAdUp()) {
        return false;
    }
    // The screen owns the ad's view, so it outlives the callback.
    ad.onClosed = [this, kind = ad.kind, onClosed = std::move(ad.onClosed)](bool completed) {
        // Stamped first, so both the ad's own callback and the event's listeners already see the
        // new close time.
        _lastCloseTime = engine::Time::UnscaledTimeSinceStart();
        if (onClosed) {
            onClosed(completed);
        }
        _onFullScreenAdClosed.Raise(kind, completed);
    };
    _shown = &FullScreenAdView::Build(GetScene(), *_fullScreen, std::move(ad));
    ++_presentedCount;
    return true;
}

bool AdScreen::IsFullScreenAdUp() const {
    // The reference may still resolve to a view whose object is already destroyed; such a view no
    // longer blocks the next ad.
    return _shown && !_shown->Object().IsDestroyed();
}

double AdScreen::SecondsSinceFullScreenAdClosed() const {
    // The negative start value means that no ad has closed yet.
    return _lastCloseTime < 0.0 ? std::numeric_limits<double>::infinity()
                                : engine::Time::UnscaledTimeSinceStart() - _lastCloseTime;
}

BannerAdView& AdScreen::CreateBanner(const std::string& label) {
    return BannerAdView::Build(GetScene(), *_banners, label);
}

void AdScreen::Update() {
    FullScreenAdView* shown = _shown.Get();
    if (shown != nullptr && !shown->Object().IsDestroyed() &&
        engine::Input::GetKeyDown(engine::Key::Back)) {
        // The press is used up even when the ad can't close yet, so the page below doesn't react
        // to it.
        engine::Input::UseKeyDown(engine::Key::Back);
        if (shown->IsClosable()) {
            shown->RequestClose();
        } else {
            shown->ShowCloseHint();
        }
    }
    // Runs with or without an ad on screen, as the networks' pending work depends on it.
    AdSimulator::Tick();
}

}  // namespace sdk
