#include "ads/sdk/admob/FullScreenPresentation.h"

#include "ads/sdk/AdScreen.h"
#include "ads/sdk/AdSimulator.h"

namespace sdk::admob {

void LoadFullScreen(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                    std::function<void(const LoadOutcome&)> done) {
    AdSimulator::Admob().Load({format, adUnitId, request.Extras()}, std::move(done));
}

std::string PresentFullScreen(FullScreenAd ad) {
    SimulatedNetwork& network = AdSimulator::Admob();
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
