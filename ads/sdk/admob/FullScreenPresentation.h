#pragma once
// What the AdMob-like full-screen ads share: loading through the simulated network and putting
// an ad on the ad screen, with every outcome handed to the SDK's own thread.

#include <memory>
#include <string>

#include "ads/sdk/FullScreenAd.h"
#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/SimulatedNetwork.h"
#include "ads/sdk/TestCreatives.h"
#include "ads/sdk/admob/AdRequest.h"
#include "ads/sdk/admob/LoadAdError.h"

namespace sdk::admob {

// What a full-screen ad keeps of its loads; shared with the SDK's thread, which raises its events.
struct FullScreenLoadState {
    std::string adUnitId;
    bool loading = false;
    bool loaded = false;
    TestCreative creative;
    SdkEvent<const LoadAdError&> failedToLoad;
};

// Loads through the AdMob network unless a load is running. A fill keeps the creative and marks
// the ad loaded on the main thread; a failure is raised on the SDK's thread.
void LoadFullScreen(AdFormat format, const std::shared_ptr<FullScreenLoadState>& state,
                    const AdRequest& request);

// Puts the ad on the ad screen. Returns the reason when it cannot be shown (no screen, another
// full-screen ad is up, or the network's show failed), else an empty string.
std::string PresentFullScreen(FullScreenAd ad);

}  // namespace sdk::admob
