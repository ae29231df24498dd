#pragma once
// What the AdMob-like full-screen ads share: loading through the simulated network and putting
// an ad on the ad screen, with every outcome handed to the SDK's own thread.

#include <functional>
#include <string>

#include "ads/sdk/FullScreenAd.h"
#include "ads/sdk/SimulatedNetwork.h"
#include "ads/sdk/admob/AdRequest.h"

namespace sdk::admob {

// Loads through the AdMob network; `done` runs on the main thread when the load ends.
void LoadFullScreen(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                    std::function<void(const LoadOutcome&)> done);

// Puts the ad on the ad screen. Returns the reason when it cannot be shown (no screen, another
// full-screen ad is up, or the network's show failed), else an empty string.
std::string PresentFullScreen(FullScreenAd ad);

}  // namespace sdk::admob
