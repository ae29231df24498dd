#pragma once
// An AdMob-like banner view at the bottom of the screen. It exists as soon as it is built; it
// appears when its first ad loads and then refreshes its ad on its own. Its events are raised on
// the main thread. Main thread only.

#include <memory>
#include <string>

#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/admob/AdRequest.h"
#include "ads/sdk/admob/LoadAdError.h"
#include "engine/core/Lifetime.h"

namespace sdk {
class BannerAdView;
}

namespace sdk::admob {

enum class AdSize { Banner };
enum class AdPosition { Bottom };

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    bool IsVisible() const;

    SdkEvent<>& OnBannerAdLoaded() { return _state->loaded; }
    SdkEvent<const LoadAdError&>& OnBannerAdLoadFailed() { return _state->failedToLoad; }

private:
    struct State {
        std::string adUnitId;
        AdRequest request = AdRequest::Builder().Build();
        bool alive = true;
        bool loading = false;
        bool everLoaded = false;
        engine::WeakRef<BannerAdView> view;
        SdkEvent<> loaded;
        SdkEvent<const LoadAdError&> failedToLoad;
    };
    static void Load(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

}  // namespace sdk::admob
