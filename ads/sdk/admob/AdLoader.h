#pragma once
// An AdMob-like loader of native ads, built for one ad unit. Each LoadAd is one request; its
// loaded or failed-to-load event, and later the clicked event of its ad, are raised on the SDK's
// own thread with the loader as sender. Loaders are handles: copies are the same loader and
// compare equal. Main thread only, apart from the events.

#include <memory>
#include <string>

#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/admob/AdRequest.h"
#include "ads/sdk/admob/LoadAdError.h"
#include "ads/sdk/admob/NativeAd.h"

namespace sdk::admob {

struct NativeAdEventArgs {
    std::shared_ptr<NativeAd> nativeAd;
};

class AdLoader {
public:
    class Builder {
    public:
        explicit Builder(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}
        Builder& ForNativeAd() {
            _forNativeAd = true;
            return *this;
        }
        // Throws std::logic_error unless ForNativeAd was called: native ads are the only kind.
        AdLoader Build() const;

    private:
        std::string _adUnitId;
        bool _forNativeAd = false;
    };

    void LoadAd(const AdRequest& request);

    SdkEvent<AdLoader, NativeAdEventArgs>& OnNativeAdLoaded() { return _state->loaded; }
    SdkEvent<AdLoader>& OnNativeAdClicked() { return _state->clicked; }
    SdkEvent<AdLoader, LoadAdError>& OnAdFailedToLoad() { return _state->failedToLoad; }

    friend bool operator==(const AdLoader& a, const AdLoader& b) { return a._state == b._state; }
    friend bool operator<(const AdLoader& a, const AdLoader& b) { return a._state < b._state; }

private:
    struct State {
        std::string adUnitId;
        SdkEvent<AdLoader, NativeAdEventArgs> loaded;
        SdkEvent<AdLoader> clicked;
        SdkEvent<AdLoader, LoadAdError> failedToLoad;
    };
    explicit AdLoader(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace sdk::admob
