// The AdMob-like SDK's native ads, for the app's native views: a load raises its loaded event
// on the SDK's own thread with the creative's assets, and a tap on an object registered with the
// ad raises the loader's clicked event, unless the object's box collider is switched off.

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <thread>

#include "ads/sdk/SdkThread.h"
#include "ads/sdk/admob/AdLoader.h"
#include "ads/sdk/admob/NativeAdClickTarget.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEvents.h"
#include "tests/ads/AdsScene.h"

namespace catalogue::testing {
namespace {

using sdk::admob::AdLoader;
using sdk::admob::NativeAdEventArgs;

// Loads native ads through an AdLoader against the simulated AdMob network and records what its
// events deliver. The loaded event arrives on the SDK's thread while the test body runs on its
// own, so the handlers store their results under a mutex. An ad arrives only after LoadAd and some
// time on the scene's clock. Taps go through the click target that an object gets when it is
// registered with the ad.
class SdkNativeAdsTest : public ::testing::Test {
protected:
    SdkNativeAdsTest() : ads(sdk::FillMode::Always) {
        loader.OnNativeAdLoaded().Subscribe([this](AdLoader sender, NativeAdEventArgs args) {
            std::lock_guard lock(mutex);
            loadedOn = std::this_thread::get_id();
            // The sender is passed by value, so equality has to hold between copies that stand for
            // the same loader.
            loadedBySender = sender == loader;
            nativeAd = args.nativeAd;
        });
        loader.OnNativeAdClicked().Subscribe([this](AdLoader) {
            std::lock_guard lock(mutex);
            ++clicks;
        });
    }

    void Click(engine::GameObject& object) {
        engine::PointerEventData data;
        // An object has this component only once it is registered with an ad, so Click needs a
        // registered object.
        object.GetComponent<sdk::admob::NativeAdClickTarget>()->OnPointerClick(data);
        // Lets the clicked event be handled before the caller reads the count. The caller must not
        // hold the mutex here, because the handler needs it and the wait would not end.
        sdk::SdkThread::Instance().WaitIdle();
    }

    AdsScene ads;
    AdLoader loader = AdLoader::Builder("test-native").ForNativeAd().Build();
    std::mutex mutex;
    std::optional<std::thread::id> loadedOn;
    bool loadedBySender = false;
    std::shared_ptr<sdk::admob::NativeAd> nativeAd;
    int clicks = 0;
};

TEST_F(SdkNativeAdsTest, ALoadedAdArrivesOnTheSdksThreadWithItsAssets) {
    loader.LoadAd(sdk::admob::AdRequest::Builder().AddExtra("npa", "1").Build());
    // The request is on record as soon as LoadAd returns, before any time has passed.
    EXPECT_EQ(sdk::AdSimulator::Admob().Requests().back().format, sdk::AdFormat::Native);
    EXPECT_EQ(sdk::AdSimulator::Admob().Requests().back().extras.at("npa"), "1");
    ads.Seconds(1.1f);
    std::lock_guard lock(mutex);
    ASSERT_TRUE(loadedOn.has_value());
    EXPECT_NE(*loadedOn, std::this_thread::get_id());
    EXPECT_TRUE(loadedBySender);
    ASSERT_NE(nativeAd, nullptr);
    EXPECT_EQ(nativeAd->GetHeadlineText(), "Test Ad");
    EXPECT_EQ(nativeAd->GetCallToActionText(), "Open");
    EXPECT_TRUE(nativeAd->GetImageTextures().empty()) << "the plain creative has no pictures";
}

TEST_F(SdkNativeAdsTest, ATapOnARegisteredObjectCountsOnlyWhileItsColliderIsOn) {
    loader.LoadAd(sdk::admob::AdRequest::Builder().Build());
    ads.Seconds(1.1f);
    ASSERT_NE(nativeAd, nullptr);
    engine::GameObject& headline = ads.scene.CreateObject("Headline");
    auto* collider = headline.AddComponent<engine::BoxCollider2D>();
    EXPECT_TRUE(nativeAd->RegisterHeadlineTextGameObject(&headline));
    // A null object is refused with false and does not throw.
    EXPECT_FALSE(nativeAd->RegisterBodyTextGameObject(nullptr));
    Click(headline);
    // The collider was on at registration, so this shows that its state is checked at each tap.
    collider->SetEnabled(false);
    Click(headline);
    // Taken only after both clicks, since Click waits for a handler that locks the same mutex.
    std::lock_guard lock(mutex);
    EXPECT_EQ(clicks, 1);
}

TEST(SdkAdLoaderTest, OnlyNativeAdsCanBeLoaded) {
    // ForNativeAd is left out, so Build throws before any loader exists.
    EXPECT_THROW(AdLoader::Builder("test-native").Build(), std::logic_error);
}

}  // namespace
}  // namespace catalogue::testing
