#pragma once
// The simulated device's ad layer: where the networks' banners and full-screen ads appear, on a
// canvas above everything the app draws. While a full-screen ad is up it takes the back key (an
// ad closes, the page below never sees the press); it also drives the simulated networks once a
// frame. Its Update must run before the app's back-key watcher: create it first. Main thread only.

#include <string>

#include "ads/sdk/FullScreenAd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace sdk {

class BannerAdView;
class FullScreenAdView;

class AdScreen : public engine::Component {
public:
    static constexpr int SortingOrder = 30000;

    // Builds the layer as a root object of `scene`.
    static AdScreen& Create(engine::Scene& scene);
    // The live layer, or none.
    static AdScreen* Current();

    // Shows the ad above everything; false when a full-screen ad is already up.
    bool Present(FullScreenAd ad);
    FullScreenAdView* Shown() const { return _shown.Get(); }
    bool IsFullScreenAdUp() const;
    // Raised after a full-screen ad has closed and its own close callback has run: its kind and
    // whether it was completed (see FullScreenAd::onClosed).
    engine::Event<FullScreenKind, bool>& OnFullScreenAdClosed() { return _onFullScreenAdClosed; }
    // Full-screen ads shown since the layer was built.
    int PresentedCount() const { return _presentedCount; }
    // Unscaled seconds since the last full-screen ad closed; infinity before the first one.
    double SecondsSinceFullScreenAdClosed() const;

    // A hidden banner strip at the bottom of the safe area.
    BannerAdView& CreateBanner(const std::string& label);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* _banners = nullptr;
    engine::GameObject* _fullScreen = nullptr;
    engine::WeakRef<FullScreenAdView> _shown;
    double _lastCloseTime = -1.0;
    int _presentedCount = 0;
    engine::Event<FullScreenKind, bool> _onFullScreenAdClosed;
};

}  // namespace sdk
