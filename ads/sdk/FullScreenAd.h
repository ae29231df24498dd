#pragma once
// What a network asks the ad screen to show full-screen: an interstitial, whose close button
// appears after a short delay, or a rewarded video, which counts down to its reward and can be
// closed at any time (a close before the end earns nothing).

#include <functional>
#include <string>

#include "ads/sdk/TestCreatives.h"

namespace sdk {

enum class FullScreenKind { Interstitial, Rewarded };

struct FullScreenAd {
    FullScreenKind kind = FullScreenKind::Interstitial;
    TestCreative creative;
    // The badge that marks the ad as a test ad.
    std::string label = "Test Ad";
    float closeDelaySeconds = 3.0f;
    float rewardSeconds = 10.0f;
    // Rewarded only: the countdown has ended, while the video is still on screen.
    std::function<void()> onRewardEarned;
    // The call-to-action was tapped.
    std::function<void()> onClicked;
    // The user closed the ad; `completed` is true for an interstitial (it closes only once its
    // button is shown) and for a rewarded video that had run to its end.
    std::function<void(bool completed)> onClosed;
};

}  // namespace sdk
