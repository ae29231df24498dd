#pragma once
// The AdMob interstitial unit. While its ad is up the app's time stops and the facade's blocker
// swallows touches; both are restored when the result is delivered. The SDK raises the unit's
// events on its own thread: the unit only logs there, and hands every result to the main thread
// (the SDK's executor) before the screen is unblocked, the pending callback called and the next
// ad requested. Main thread only, apart from the SDK's handlers.

#include <memory>

#include "ads/IAds.h"
#include "ads/sdk/admob/InterstitialAd.h"
#include "engine/core/Lifetime.h"

namespace engine {
class CanvasGroup;
}

namespace catalogue {
class AdmobController;
}

namespace catalogue::AD::Admob {

class InterAd : public IAds, public engine::Lifetime {
public:
    // The facade's full-screen touch blocker, set before Initialize.
    engine::WeakRef<engine::CanvasGroup> BlockingImage;

    explicit InterAd(AdmobController& admobController) : _admobController(admobController) {}

    void ShowAd(AdsResultAction resultAction) override;
    bool IsLoaded() const override;
    // Does nothing before Initialize (AdMob disabled or not started).
    void LoadAd() override;
    void Initialize() override;

    void BlockScreen();
    void UnblockScreen();
    // Any thread: queues the delivery of `result` to the main thread.
    void OnAdResult(AdsResult result);
    void OnInterAdClosed();
    void OnInterAdFailedToShow(const sdk::admob::AdError& args);
    void OnInterAdFailedToLoad(const sdk::admob::LoadAdError& args);

private:
    void DeliverResult(AdsResult result);

    AdmobController& _admobController;
    const engine::LifetimeWatch _self = Watch();
    AdsResultAction _resultAction;
    // Last, so it goes first: its handlers reach the members above.
    std::unique_ptr<sdk::admob::InterstitialAd> _interstitialAd;
};

}  // namespace catalogue::AD::Admob
