#pragma once
// The ads facade the rest of the app talks to, one per app: a scene component that, when
// created, makes one controller per network (AdMob, then VendorAds: the waterfall order of every
// format) and one mediation per format. StartLoadingAds fills the waterfalls and starts the
// networks; show requests go to the interstitial and rewarded mediations, whose cooldowns decide
// whether an ad is shown. It is also where the page stack's close-of-page interstitial requests
// arrive and where native-ad views register. Main thread only.

#include <memory>
#include <vector>

#include "ads/AdmobController.h"
#include "ads/BannerAdMediation.h"
#include "ads/GeneralAdSettings.h"
#include "ads/InterAdMediation.h"
#include "ads/VendorAdsController.h"
#include "ads/VideoAdMediation.h"
#include "app/framework/InterAdRequester.h"
#include "app/framework/NativeAdViewRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class CanvasGroup;
}

namespace catalogue {

class NativeComponentsContainer;

class AdsController : public engine::Component,
                      public InterAdRequester,
                      public NativeAdViewRegistry {
public:
    // Scene data: a full-screen element, transparent and letting touches through until the AdMob
    // interstitial switches its blocking on.
    engine::CanvasGroup* blockingImage = nullptr;

    explicit AdsController(GeneralAdSettings adSettings) : adSettings(std::move(adSettings)) {}

    // The live facade (set when the component is created), or none.
    static AdsController* Instance() { return _instance; }

    const GeneralAdSettings adSettings;
    AdmobController& GetAdmobController() const { return *_admobController; }
    VendorAdsController& GetVendorAdsController() const { return *_vendorAdsController; }

    // Either enabled network still has no stored consent choice.
    bool NeedShowConsentPage() const;
    // Once, after consent: fills the waterfalls and starts the networks; returns at once.
    void StartLoadingAds();
    // Ignores the cooldown.
    bool IsInterAdLoaded() const;
    // `resultAction` may be empty.
    void ShowInterAd(AdsResultAction resultAction);
    void ShowVideoAd(AdsResultAction resultAction);
    void AddAdToWaterfall(BaseAdController& adController);
    // A native-ad view, once in its life: it is filled from AdMob's native ads.
    void RegisterNewNative(NativeComponentsContainer& nativeToRegister) override;

    // The page stack's request after a page closed: an interstitial without a callback, unless
    // a full-screen ad of either format is up or closed less than the interstitial cooldown ago
    // (two full-screen ads never follow each other).
    void RequestInterAd() override;

    const BannerAdMediation& BannerMediation() const { return *_bannerAd; }
    const InterAdMediation& InterMediation() const { return *_interAd; }
    const VideoAdMediation& VideoMediation() const { return *_videoAd; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A rewarded video closed before its end, on either network: a box says why.
    static void ExplainUnfinishedVideo();

    static inline AdsController* _instance = nullptr;

    std::unique_ptr<BannerAdMediation> _bannerAd;
    std::unique_ptr<InterAdMediation> _interAd;
    std::unique_ptr<VideoAdMediation> _videoAd;
    std::unique_ptr<AdmobController> _admobController;
    std::unique_ptr<VendorAdsController> _vendorAdsController;
    std::vector<BaseAdController*> _baseAdsController;
    engine::Subscriptions _screenSubscriptions;
};

}  // namespace catalogue
