#pragma once
// An AdMob-like rewarded video; the app builds a new one for every load. The earned-reward event
// is raised on the SDK's own thread when the video has run to its end, while it is still on
// screen; a video closed before that raises nothing. Main thread only, apart from the events.

#include <memory>
#include <string>

#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/admob/AdRequest.h"
#include "ads/sdk/admob/FullScreenPresentation.h"
#include "ads/sdk/admob/LoadAdError.h"
#include "ads/sdk/admob/Reward.h"

namespace sdk::admob {

class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId);
    // Waits until no handler of this ad runs on the SDK's thread; later events are dropped.
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();

    SdkEvent<const Reward&>& OnUserEarnedReward() { return _state->earnedReward; }
    SdkEvent<const LoadAdError&>& OnAdFailedToLoad() { return _state->failedToLoad; }

private:
    struct State : FullScreenLoadState {
        SdkEvent<const Reward&> earnedReward;
    };

    std::shared_ptr<State> _state;
};

}  // namespace sdk::admob
