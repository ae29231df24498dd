/*
 * Sends native ad requests through the simulated AdMob network and passes each outcome on to the
 * SDK thread. The request's callback holds the loader's state, so the result is still raised after
 * the last AdLoader copy is gone.
 */
#include "ads/sdk/admob/AdLoader.h"

#include <stdexcept>

#include "ads/sdk/AdSimulator.h"
#include "ads/sdk/SdkThread.h"

namespace sdk::admob {

AdLoader AdLoader::Builder::Build() const {
    if (!_forNativeAd) {
        throw std::logic_error("an ad loader must be built for native ads");
    }
    auto state = std::make_shared<State>();
    state->adUnitId = _adUnitId;
    return AdLoader(std::move(state));
}

void AdLoader::LoadAd(const AdRequest& request) {
    SimulatedNetwork& network = AdSimulator::Admob();
    network.Load({AdFormat::Native, _state->adUnitId, request.Extras()},
                 [state = _state](const LoadOutcome& outcome) {
                     if (outcome.creative == nullptr) {
                         // Decide sets a failure whenever it serves no creative, which is what
                         // makes this dereference valid.
                         const LoadAdError error =
                             LoadAdError::From(*outcome.failure, outcome.message);
                         SdkThread::Instance().Post(
                             [state, error] { state->failedToLoad.Raise(AdLoader(state), error); });
                         return;
                     }
                     // The click callback holds the state weakly: a handler stored in that state
                     // may keep the ad, and a strong reference back would form a cycle. Clicks
                     // after the state is gone raise nothing.
                     auto nativeAd = std::make_shared<NativeAd>(
                         *outcome.creative, AdSimulator::Admob().Creatives().adChoicesLogo,
                         [weak = std::weak_ptr<State>(state)] {
                             if (auto clicked = weak.lock()) {
                                 SdkThread::Instance().Post(
                                     [clicked] { clicked->clicked.Raise(AdLoader(clicked)); });
                             }
                         });
                     SdkThread::Instance().Post([state, nativeAd] {
                         state->loaded.Raise(AdLoader(state), NativeAdEventArgs{nativeAd});
                     });
                 });
}

}  // namespace sdk::admob
