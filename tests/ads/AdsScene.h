/*
 * Gives each ads test a scene in which ad loads, delays and callbacks happen at known frames. The
 * constructor resets the global state and installs the simulated networks; a test then adds a
 * controller, starts loading and moves the clock with Frames or Seconds. Preferences, the
 * simulator, the dispatcher, the scheduler and the time scale are shared by the whole process, so
 * the destructor puts them back and only one AdsScene should be alive at a time.
 */
#pragma once
// A scene for tests of the ads layer: the page scene's frame on a fixed 1/60 s step, the
// simulated networks installed with plain, predictable behaviour (every load fills after one
// second unless a test says otherwise), the ad screen drawn above everything, empty preferences,
// and calls that build the facade and run the clock.

#include <memory>

#include "ads/AdsController.h"
#include "ads/GeneralAdSettings.h"
#include "ads/sdk/AdScreen.h"
#include "ads/sdk/AdSimulator.h"
#include "ads/sdk/SdkThread.h"
#include "engine/core/MainThread.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/TaskScheduler.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/PagesScene.h"

namespace catalogue::testing {

// Equal minimum and maximum load times remove the randomness: after 0.9 s an ad is still loading,
// after 1.1 s it is there.
inline sdk::NetworkBehaviour PlainBehaviour() {
    sdk::NetworkBehaviour behaviour;
    behaviour.fillRate = 1.0f;
    behaviour.minLoadSeconds = behaviour.maxLoadSeconds = 1.0f;
    behaviour.interstitialCloseDelaySeconds = 1.0f;
    behaviour.rewardedSeconds = 2.0f;
    behaviour.bannerRefreshSeconds = 30.0f;
    behaviour.placements = {{"Interstitial_Android", sdk::PlacementKind::Interstitial},
                            {"Rewarded_Android", sdk::PlacementKind::Rewarded},
                            {"Banner_Android", sdk::PlacementKind::Banner}};
    return behaviour;
}

// The values are positional: app, banner, interstitial, rewarded, native. Keys("test") gives
// "test-interstitial" as its third id.
inline AdmobKeys Keys(const std::string& prefix) {
    return {prefix + "-app", prefix + "-banner", prefix + "-interstitial", prefix + "-rewarded",
            prefix + "-native"};
}

// Live and test keys differ by their prefix, so an id seen in a request tells which set was used.
inline GeneralAdSettings Settings(bool admobEnabled, bool vendorAdsEnabled, bool isTest = true) {
    GeneralAdSettings settings;
    settings.isTestAds = isTest;
    settings.admobSettingParameters = {admobEnabled, Keys("live"), Keys("test"),
                                       "https://admob.example/privacy"};
    settings.vendorAdsSettingParameters = {vendorAdsEnabled, "game-7",
                                           "https://vendorads.example/privacy"};
    return settings;
}

class AdsScene : public PagesScene {
public:
    // The constructing thread becomes the main thread, and old preferences go before anything can
    // read a stored consent. The simulator is installed before the ad screen and any controller
    // are created.
    explicit AdsScene(sdk::FillMode fill = sdk::FillMode::Normal,
                      sdk::NetworkBehaviour admob = PlainBehaviour(),
                      sdk::NetworkBehaviour vendorAds = PlainBehaviour()) {
        engine::MainThread::SetCurrent();
        engine::Prefs::Instance().DeleteAll();
        sdk::AdSimulator::Install({std::move(admob), std::move(vendorAds), fill, 7, nullptr});
        screen = &sdk::AdScreen::Create(scene);
        engine::GameObject& blocker = scene.CreateObject("Blocker");
        blocker.AddComponent<engine::Image>();
        blockingImage = blocker.AddComponent<engine::CanvasGroup>();
        blockingImage->SetBlocksRaycasts(false);
    }
    // The SDK thread must be idle first, so that what it has posted is run by the drain and
    // nothing arrives afterwards. The body runs before the base class is destroyed, so those
    // callbacks still find the scene. A test may end with an interstitial up, hence the reset of
    // the time scale.
    ~AdsScene() {
        sdk::SdkThread::Instance().WaitIdle();
        engine::MainThreadDispatcher::Instance().Drain();
        engine::TaskScheduler::Instance().Clear();
        sdk::AdSimulator::Uninstall();
        engine::Time::SetTimeScale(1.0f);
        engine::Prefs::Instance().DeleteAll();
    }

    // Only builds the facade; loading is left to the caller, so a test can still change settings
    // or subscribe first.
    AdsController& AddAdsController(GeneralAdSettings settings) {
        auto* ads = scene.CreateObject("Ads").AddComponent<AdsController>(std::move(settings));
        ads->blockingImage = blockingImage;
        return *ads;
    }

    // Rounds to the nearest frame, since the division may land just below a whole number: 1.1 s
    // must give 66 frames, not 65.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }

    sdk::AdScreen* screen = nullptr;
    engine::CanvasGroup* blockingImage = nullptr;
};

}  // namespace catalogue::testing
