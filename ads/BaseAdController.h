#pragma once
// One ad network between the ads facade and that network's SDK: owns the network's banner,
// interstitial and rewarded units, starts the SDK when asked, and keeps the user's stored
// consent choice for personalised ads. Main thread only.

#include <memory>
#include <string>

#include "ads/IAds.h"
#include "ads/IBanner.h"
#include "engine/core/Event.h"

namespace catalogue {

class BaseAdController {
public:
    // Raised with the new value whenever the choice is set.
    engine::Event<bool> OnPersonalizeAdsChange;

    BaseAdController() = default;
    BaseAdController(const BaseAdController&) = delete;
    BaseAdController& operator=(const BaseAdController&) = delete;
    virtual ~BaseAdController() = default;

    const std::shared_ptr<IBanner>& BannerAd() const { return _bannerAd; }
    const std::shared_ptr<IAds>& InterAd() const { return _interAd; }
    const std::shared_ptr<IAds>& VideoAd() const { return _videoAd; }

    // True allows personalised ads.
    virtual bool IsPersonalizeAds() const { return _isPersonalizeAds; }
    virtual void SetIsPersonalizeAds(bool isPersonalizeAds);
    virtual void Initialize() {}
    // The network is enabled and no consent choice is stored for it yet.
    virtual bool NeedShowConsentPage() const = 0;
    // The network's privacy-policy page, from the ad settings.
    virtual const std::string& PrivacyPolicyUrl() const = 0;

protected:
    bool _isPersonalizeAds = true;
    std::shared_ptr<IBanner> _bannerAd;
    std::shared_ptr<IAds> _interAd;
    std::shared_ptr<IAds> _videoAd;
};

}  // namespace catalogue
