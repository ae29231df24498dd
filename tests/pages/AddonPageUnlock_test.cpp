// The unlock road of the add-on page through the ads facade, for each unlock kind and each outcome
// of the ad: whatever the ad came to, the open-add-on page follows and its loader starts; a
// rewarded video closed before its reward leaves the page as it was; a result that arrives after
// the page has closed opens nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/AdsController.h"
#include "ads/BaseAdController.h"
#include "app/framework/DialogueBox.h"
#include "app/framework/DialogueBoxCreator.h"
#include "app/framework/DialogueBoxPool.h"
#include "app/framework/views/DialogueBoxView.h"
#include "pages/AddonPage.h"
#include "pages/AddonPageCreator.h"
#include "pages/AddonPagePool.h"
#include "pages/OpenModPage.h"
#include "pages/OpenModPageCreator.h"
#include "pages/OpenModPagePool.h"
#include "pages/views/AddonPageView.h"
#include "pages/views/OpenModPageView.h"
#include "tests/ads/AdsScene.h"
#include "tests/ads/FakeAds.h"
#include "tests/pages/ScriptedPageRecord.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using testing::FakeAds;
using testing::ScriptedPageRecord;

// A network whose units the test answers by hand.
class FakeNetwork : public BaseAdController {
public:
    FakeNetwork() {
        _bannerAd = std::make_shared<testing::FakeBanner>();
        _interAd = inter;
        _videoAd = video;
        inter->loaded = video->loaded = true;
    }
    bool NeedShowConsentPage() const override { return false; }
    const std::string& PrivacyPolicyUrl() const override { return _url; }

    std::shared_ptr<FakeAds> inter = std::make_shared<FakeAds>();
    std::shared_ptr<FakeAds> video = std::make_shared<FakeAds>();

private:
    std::string _url = "https://example.org/privacy";
};

struct UnlockRoad {
    RewardAdType kind;
    // None: the video is closed before its reward and reports nothing.
    std::optional<AdsResult> result;
};

std::string NameOf(const UnlockRoad& road) {
    return std::string(road.kind == RewardAdType::InterAd ? "InterAd" : "RewardAd") +
           (road.result ? std::string(AdsResultName(*road.result)) : "ClosedEarly");
}

void PrintTo(const UnlockRoad& road, std::ostream* out) {
    *out << NameOf(road);
}

class AddonPageUnlockFixture : public testing::LanguageFixture,
                               protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::AdsScene>();
        world->AddPool<AddonPagePool, AddonPageCreator>("AddonPagePool", AddonPageViewTemplate());
        world->AddPool<OpenModPagePool, OpenModPageCreator>("OpenModPagePool",
                                                            OpenModPageViewTemplate());
        world->AddPool<DialogueBoxPool, DialogueBoxCreator>("DialogueBoxPool",
                                                            DialogueBoxViewTemplate());
        AdsController& ads = world->AddAdsController(testing::Settings(false, false));
        ads.AddAdToWaterfall(network);
        world->OpenHost();
        world->Settle();
    }
    void TearDown() override {
        page.reset();
        world.reset();
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }
    void Frame() override { world->Frame(); }

    void TapOn(engine::GameObject& object) {
        Tap(object.Transform().WorldRect().Center());
        world->Settle();
    }

    // Opens the page of `record` and asks for its ad: a tap on the reward button and, for a
    // rewarded add-on, yes to the video question. Returns the unit asked to show.
    FakeAds& RequestTheAd(const std::shared_ptr<ScriptedPageRecord>& record) {
        page = std::make_shared<AddonPage>(world->stack, record);
        world->stack.ShowPageLast(page);
        world->Settle();
        TapOn(*world->scene.Find("AddonPage")->Find("RewardButton"));
        if (record->RewardAdType == RewardAdType::RewardAd) {
            EXPECT_EQ(network.video->shows, 0) << "the video came before the question";
            TapOn(*world->scene.Find("DialogueBox")->Find("YesButton"));
        }
        return record->RewardAdType == RewardAdType::InterAd ? *network.inter : *network.video;
    }

    std::unique_ptr<testing::AdsScene> world;
    FakeNetwork network;
    std::shared_ptr<AddonPage> page;
};

class AddonPageUnlockRoadTest : public AddonPageUnlockFixture,
                                public ::testing::WithParamInterface<UnlockRoad> {};

TEST_P(AddonPageUnlockRoadTest, TheAddonOpensWhateverTheAdCameTo) {
    const UnlockRoad& road = GetParam();
    AddonTextFill fill;
    fill.Description = {{engine::SystemLanguage::English, "A castle in the sky."}};
    auto record = std::make_shared<ScriptedPageRecord>(road.kind, fill, 0);

    FakeAds& unit = RequestTheAd(record);
    ASSERT_EQ(unit.shows, 1) << "the facade was not asked for the ad";
    EXPECT_EQ((road.kind == RewardAdType::InterAd ? *network.video : *network.inter).shows, 0);
    EXPECT_EQ(world->stack.Top(), page) << "the add-on opened before the ad ended";
    if (road.result) {
        unit.Report(*road.result);
    }
    world->Settle();

    const bool opens = road.result.has_value();
    EXPECT_EQ(std::dynamic_pointer_cast<OpenModPage>(world->stack.Top()) != nullptr, opens);
    EXPECT_EQ(record->loader.loads, opens ? 1 : 0);
}

std::vector<UnlockRoad> Roads() {
    std::vector<UnlockRoad> roads;
    for (RewardAdType kind : {RewardAdType::InterAd, RewardAdType::RewardAd}) {
        for (AdsResult result : {AdsResult::Watched, AdsResult::NotReady, AdsResult::Error}) {
            roads.push_back({kind, result});
        }
    }
    roads.push_back({RewardAdType::RewardAd, std::nullopt});
    return roads;
}

INSTANTIATE_TEST_SUITE_P(AddonPage, AddonPageUnlockRoadTest, ::testing::ValuesIn(Roads()),
                         [](const auto& testInfo) { return NameOf(testInfo.param); });

struct ClosedPageCase {
    const char* name;
    RewardAdType kind;
    // Whether the page object itself is freed too, not only closed and disposed.
    bool freed;
};

class AddonPageClosedBeforeTheResultTest : public AddonPageUnlockFixture,
                                           public ::testing::WithParamInterface<ClosedPageCase> {};

TEST_P(AddonPageClosedBeforeTheResultTest, ALateResultOpensNothing) {
    auto record = std::make_shared<ScriptedPageRecord>(GetParam().kind, AddonTextFill{}, 0);
    const int pagesBefore = world->stack.Count();
    FakeAds& unit = RequestTheAd(record);
    ASSERT_EQ(unit.shows, 1);
    // Leaving the page asks for an interstitial of its own, which takes the unit's pending place.
    const AdsResultAction pageRequest = std::move(unit.pending);
    ASSERT_TRUE(pageRequest);
    page->OnEscape();
    world->Settle();
    ASSERT_TRUE(page->IsDisposed());
    ASSERT_EQ(world->stack.Count(), pagesBefore);
    if (GetParam().freed) {
        const std::weak_ptr<AddonPage> closed = page;
        page.reset();
        ASSERT_TRUE(closed.expired()) << "something still holds the closed page";
    }

    pageRequest(AdsResult::Watched);
    world->Settle();

    EXPECT_EQ(world->stack.Count(), pagesBefore) << "a page was pushed for a closed add-on page";
    EXPECT_EQ(record->loader.loads, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AddonPage, AddonPageClosedBeforeTheResultTest,
    ::testing::Values(ClosedPageCase{"InterAdDisposed", RewardAdType::InterAd, false},
                      ClosedPageCase{"InterAdFreed", RewardAdType::InterAd, true},
                      ClosedPageCase{"RewardAdDisposed", RewardAdType::RewardAd, false},
                      ClosedPageCase{"RewardAdFreed", RewardAdType::RewardAd, true}),
    testsupport::ByName());

}  // namespace
}  // namespace catalogue
