/*
 * Carries a full-screen ad through its two stages, loading and presenting. A fill raises no event
 * here and only updates the shared state, while a failure is posted to the SDK thread.
 */
#include "ads/sdk/admob/FullScreenPresentation.h"

#include "ads/sdk/AdScreen.h"
#include "ads/sdk/AdSimulator.h"
#include "ads/sdk/SdkThread.h"

namespace sdk::admob {

void LoadFullScreen(AdFormat format, const std::shared_ptr<FullScreenLoadState>& state,
                    const AdRequest& request) {
    // A request made during a load is dropped along with its extras, unlike in BannerView, which
    // keeps them for later.
    if (state->loading) {
        return;
    }
    state->loading = true;
    AdSimulator::Admob().Load(
        {format, state->adUnitId, request.Extras()}, [state](const LoadOutcome& outcome) {
            state->loading = false;
            if (outcome.creative != nullptr) {
                state->creative = *outcome.creative;
                state->loaded = true;
                return;
            }
            const LoadAdError error = LoadAdError::From(*outcome.failure, outcome.message);
            SdkThread::Instance().Post([state, error] { state->failedToLoad.Raise(error); });
        });
}

std::string PresentFullScreen(FullScreenAd ad) {
    SimulatedNetwork& network = AdSimulator::Admob();
    // Rolled before the screen is looked up, so a show without a screen uses up the same random
    // draw as one with it.
    if (network.NextShowFails()) {
        return network.Behaviour().messages.showFailed;
    }
    AdScreen* screen = AdScreen::Current();
    if (screen == nullptr) {
        return "there is no screen to show the ad on";
    }
    ad.label = network.Creatives().label;
    ad.closeDelaySeconds = network.Behaviour().interstitialCloseDelaySeconds;
    ad.rewardSeconds = network.Behaviour().rewardedSeconds;
    if (!screen->Present(std::move(ad))) {
        return "another full-screen ad is on screen";
    }
    return {};
}

}  // namespace sdk::admob
