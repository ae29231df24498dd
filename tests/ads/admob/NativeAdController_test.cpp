// The native-ad controller against the AdMob-like SDK, counted by the network: four requests
// when AdMob starts, two more for each view that registers, and after a tap one per waiting
// view. The SDK raises its events on its own thread; the controller handles every one of them
// on the main thread, so nothing is reported as raised off it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/admob/NativeAdController.h"
#include "ads/sdk/admob/NativeAdClickTarget.h"
#include "app/framework/NativeComponentsContainer.h"
#include "app/framework/views/NativeAdView.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "pages/NativeContainersCreator.h"
#include "pages/NativeContainersPool.h"
#include "tests/ads/AdsScene.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue::testing {
namespace {

class NativeAdControllerTest : public LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        listener =
            engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
                std::lock_guard lock(logMutex);
                logged.push_back({level, text});
            });
        world = std::make_unique<AdsScene>(sdk::FillMode::Always);
        ads = &world->AddAdsController(Settings(true, false));
        engine::GameObject& pool = world->scene.CreateObject("NativeContainersPool");
        pool.AddComponent<NativeContainersPool>();
        pool.AddComponent<NativeContainersCreator>()->nativeTemplate = NativeAdViewTemplate();
        canvas = &world->scene.CreateObject("List");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        world.reset();
        engine::Log::RemoveListener(listener);
        EXPECT_TRUE(reported.empty()) << reported.front();
        // Failed loads are warnings; a handler that threw on the SDK's thread is logged above them.
        for (const std::string& text : Logged(engine::LogLevel::Error)) {
            ADD_FAILURE() << text;
        }
        LanguageFixture::TearDown();
    }

    // A new view from the pool; it registers before its first frame.
    NativeComponentsContainer& NewView() {
        NativeComponentsContainer& view = NativeContainersPool::Pool->GetFree();
        view.Object().SetParent(canvas, engine::ParentPlacement::KeepLocal);
        world->Frame();
        return view;
    }
    static std::size_t NativeRequests() {
        std::size_t count = 0;
        for (const auto& request : sdk::AdSimulator::Admob().Requests()) {
            count += request.format == sdk::AdFormat::Native ? 1 : 0;
        }
        return count;
    }
    // A tap on the view's headline as the SDK takes it; the SDK's thread then reports the click.
    void TapAd(NativeComponentsContainer& view) {
        auto* target = view.headlineText->GetComponent<sdk::admob::NativeAdClickTarget>();
        ASSERT_NE(target, nullptr) << "the headline is not registered with an ad";
        engine::PointerEventData data;
        target->OnPointerClick(data);
        world->Frames(2);
    }
    std::vector<std::string> Logged(engine::LogLevel atLeast) {
        std::lock_guard lock(logMutex);
        std::vector<std::string> texts;
        for (const auto& [level, text] : logged) {
            if (level >= atLeast) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    std::unique_ptr<AdsScene> world;
    AdsController* ads = nullptr;
    engine::GameObject* canvas = nullptr;
    int listener = 0;
    std::mutex logMutex;
    std::vector<std::pair<engine::LogLevel, std::string>> logged;
};

TEST_F(NativeAdControllerTest, RequestsFourAtStartTwoPerNewViewAndOnePerWaitingViewAfterATap) {
    ads->StartLoadingAds();
    EXPECT_EQ(NativeRequests(), 4u);
    world->Seconds(1.1f);  // all four fill and wait for views
    sdk::AdSimulator::Admob().SetFill(sdk::FillMode::Never);

    std::vector<NativeComponentsContainer*> views;
    for (int i = 1; i <= 6; ++i) {
        views.push_back(&NewView());
        EXPECT_EQ(NativeRequests(), 4u + 2u * static_cast<std::size_t>(i)) << "view " << i;
    }
    world->Frames(2);
    ASSERT_TRUE(views[3]->IsLoaded());
    ASSERT_FALSE(views[4]->IsLoaded());

    // Views 5 and 6 wait; the tapped first view joins them.
    TapAd(*views[0]);
    EXPECT_FALSE(views[0]->IsLoaded());
    EXPECT_EQ(NativeRequests(), 16u + 3u);
}

TEST_F(NativeAdControllerTest, LoadedClickedAndFailedReportsAreHandledOnTheMainThread) {
    ads->StartLoadingAds();
    // The four requests of the start fill; every later one fails.
    sdk::AdSimulator::Admob().SetFill(sdk::FillMode::Never);
    world->Seconds(1.1f);
    std::vector<NativeComponentsContainer*> views;
    for (int i = 0; i < 4; ++i) {
        views.push_back(&NewView());
    }
    world->Seconds(1.1f);
    for (NativeComponentsContainer* view : views) {
        ASSERT_TRUE(view->IsLoaded()) << "the loaded reports filled no view";
    }

    TapAd(*views[0]);
    world->Seconds(1.1f);
    EXPECT_FALSE(views[0]->IsLoaded()) << "the click report did not free the view";
    EXPECT_TRUE(views[1]->IsLoaded());

    const std::vector<std::string> warnings = Logged(engine::LogLevel::Warning);
    EXPECT_EQ(warnings.size(), 4u * 2u + 1u) << "each failed request is logged once";
    for (const std::string& text : warnings) {
        EXPECT_THAT(text, ::testing::StartsWith("nativeAd loadAdError Message is "));
    }
}

}  // namespace
}  // namespace catalogue::testing
