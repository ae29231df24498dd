#pragma once
// Pairs native-ad views with loaded AdMob native ads, first come first served on both sides: a
// view that registers waits for an ad (two more are requested for it), an ad that loads waits for
// a view. A view keeps its ad until the ad is tapped; then the view waits again and one ad per
// waiting view is requested. Load failures are logged and not retried. The SDK's events arrive
// on its own thread and are handed to the main thread before anything else happens.
// Main thread only, apart from the SDK's handlers.

#include <deque>
#include <map>
#include <optional>

#include "ads/admob/LoadedNativeLinks.h"
#include "ads/sdk/admob/AdLoader.h"
#include "ads/sdk/admob/LoadAdError.h"
#include "engine/core/Lifetime.h"

namespace catalogue {
class AdmobController;
class NativeComponentsContainer;
}  // namespace catalogue

namespace catalogue::AD::Admob {

class NativeAdController : public engine::Lifetime {
public:
    explicit NativeAdController(AdmobController& admobController)
        : _admobController(admobController) {}

    void RegisterNewNative(NativeComponentsContainer& nativeToRegister);
    void LoadAd(int count);
    void LoadAd();
    // Pairs the longest-waiting view with the first loaded ad, if both exist; the view is filled
    // in the next frame update.
    void RegisterNativeAdIfLoaded();

    // On the main thread: in debug builds each throws std::logic_error when called off it.
    void OnNativeAdLoaded(const sdk::admob::AdLoader& sender,
                          const sdk::admob::NativeAdEventArgs& e);
    void OnNativeAdClicked(const sdk::admob::AdLoader& sender);
    void OnNativeAdFailedToLoad(const sdk::admob::AdLoader& sender,
                                const sdk::admob::LoadAdError& e);

    std::size_t WaitingViews() const { return _freeNativeComponentsContainers.size(); }
    std::size_t WaitingAds() const { return _freeNativeAdsLinks.size(); }

private:
    AdmobController& _admobController;
    std::deque<engine::WeakRef<NativeComponentsContainer>> _freeNativeComponentsContainers;
    std::deque<LoadedNativeLinks> _freeNativeAdsLinks;
    std::map<sdk::admob::AdLoader, engine::WeakRef<NativeComponentsContainer>>
        _usedNativeComponentsContainer;
    const engine::LifetimeWatch _self = Watch();
};

}  // namespace catalogue::AD::Admob
