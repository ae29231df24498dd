// The network controllers: the stored consent choices as read and written, whether each network
// needs the consent page, the choice reaching the next request, test identifiers, and the second
// network's metadata and start.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/AdmobController.h"
#include "ads/VendorAdsController.h"
#include "engine/core/Log.h"
#include "tests/ads/AdsScene.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

using engine::Prefs;

// Checks the network controllers against the preference store and the simulated networks, which
// keep the requests, metadata and start values they receive. A test that needs a stored choice
// writes it before it makes the controller, since the controller may read or send it straight
// away. Later changes go through the controller, and the test then looks at what was stored,
// announced or sent. StartLoadingAds starts the enabled networks, and a load needs time on the
// scene's clock before its ad counts as loaded.
struct StoredChoiceCase {
    const char* name;
    const char* key;
    // None leaves the key absent from the store.
    std::optional<std::string> stored;
    bool personalised;
};

class StoredChoiceTest : public ::testing::TestWithParam<StoredChoiceCase> {
protected:
    AdsScene ads;
};

TEST_P(StoredChoiceTest, OnlyTheExactAllowingValueAllowsPersonalisedAds) {
    const StoredChoiceCase& c = GetParam();
    if (c.stored) {
        Prefs::Instance().SetString(c.key, *c.stored);
    }
    const GeneralAdSettings settings = Settings(true, true);
    const bool admob = std::string(c.key) == AdmobController::IsAdmobNpaKey;
    // The controller is a temporary made after the value was stored, so it cannot hold an older
    // choice.
    const bool personalised =
        admob ? AdmobController(settings.AdmobSettingParameters(), true).IsPersonalizeAds()
              : VendorAdsController(settings.VendorAdsSettingParameters(), true).IsPersonalizeAds();
    EXPECT_EQ(personalised, c.personalised);
    EXPECT_EQ(Prefs::Instance().HasKey(c.key), c.stored.has_value())
        << "reading the choice writes nothing";
}

// The two keys have opposite senses. IsAdmobNpa allows personalised ads with "0" and refuses them
// with "1", while IsVendorAdsConsent allows them with "true". An absent key allows them for both
// networks. The comparison is exact, so "True" with a capital letter counts as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredChoiceTest,
    ::testing::Values(
        StoredChoiceCase{"AdmobNothingStored", "IsAdmobNpa", std::nullopt, true},
        StoredChoiceCase{"AdmobZero", "IsAdmobNpa", "0", true},
        StoredChoiceCase{"AdmobOne", "IsAdmobNpa", "1", false},
        StoredChoiceCase{"AdmobEmpty", "IsAdmobNpa", "", false},
        StoredChoiceCase{"VendorAdsNothingStored", "IsVendorAdsConsent", std::nullopt, true},
        StoredChoiceCase{"VendorAdsTrue", "IsVendorAdsConsent", "true", true},
        StoredChoiceCase{"VendorAdsFalse", "IsVendorAdsConsent", "false", false},
        StoredChoiceCase{"VendorAdsCapitalTrue", "IsVendorAdsConsent", "True", false}),
    testsupport::ByName());

struct ConsentNeedCase {
    const char* name;
    bool admobEnabled;
    bool admobStored;
    bool vendorAdsEnabled;
    bool vendorAdsStored;
    bool admobNeeds;
    bool vendorAdsNeeds;
};

class ConsentNeedTest : public ::testing::TestWithParam<ConsentNeedCase> {
protected:
    AdsScene ads;
};

TEST_P(ConsentNeedTest, AnEnabledNetworkWithoutAStoredChoiceNeedsThePage) {
    const ConsentNeedCase& c = GetParam();
    // The values stored here are refusals for both networks: a choice of either kind makes the
    // page unnecessary, so only the presence of the key matters.
    if (c.admobStored) {
        Prefs::Instance().SetString("IsAdmobNpa", "1");
    }
    if (c.vendorAdsStored) {
        Prefs::Instance().SetString("IsVendorAdsConsent", "false");
    }
    AdsController& controller = ads.AddAdsController(Settings(c.admobEnabled, c.vendorAdsEnabled));
    EXPECT_EQ(controller.GetAdmobController().NeedShowConsentPage(), c.admobNeeds);
    EXPECT_EQ(controller.GetVendorAdsController().NeedShowConsentPage(), c.vendorAdsNeeds);
    // One network in need is enough: OnlyVendorAdsMissing gives false || true, so the page is
    // needed.
    EXPECT_EQ(controller.NeedShowConsentPage(), c.admobNeeds || c.vendorAdsNeeds);
}

// A disabled network does not need the page even when nothing is stored for it, as AdMob shows in
// AdmobDisabledVendorAdsMissing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentNeedTest,
    ::testing::Values(ConsentNeedCase{"FirstRunBothEnabled", true, false, true, false, true, true},
                      ConsentNeedCase{"BothStored", true, true, true, true, false, false},
                      ConsentNeedCase{"OnlyVendorAdsMissing", true, true, true, false, false, true},
                      ConsentNeedCase{"AdmobDisabledVendorAdsMissing", false, false, true, false,
                                      false, true},
                      ConsentNeedCase{"BothDisabled", false, false, false, false, false, false}),
    testsupport::ByName());

class NetworkControllerTest : public ::testing::Test {
protected:
    AdsScene ads{sdk::FillMode::Always};
};

TEST_F(NetworkControllerTest, AChangedAdmobChoiceIsStoredAndCarriedByTheNextRequest) {
    AdsController& controller = ads.AddAdsController(Settings(true, false));
    controller.StartLoadingAds();
    // Bound by reference, so back() further down sees the requests added after this line.
    const auto& requests = sdk::AdSimulator::Admob().Requests();
    ASSERT_FALSE(requests.empty());
    // Nothing is stored, so personalised ads are allowed and the request carries "0".
    EXPECT_EQ(requests.back().extras.at("npa"), "0");

    bool announced = false;
    // Becomes true only if the event carries false, the new value; an event with true would leave
    // it false.
    controller.GetAdmobController().OnPersonalizeAdsChange.Subscribe(
        [&](bool value) { announced = !value; });
    controller.GetAdmobController().SetIsPersonalizeAds(false);
    EXPECT_TRUE(announced);
    EXPECT_EQ(Prefs::Instance().GetString("IsAdmobNpa"), "1");
    controller.ShowVideoAd(nullptr);  // nothing loaded yet: every rewarded unit loads again
    EXPECT_EQ(requests.back().format, sdk::AdFormat::Rewarded);
    // The unit takes the choice when it makes a request, so a change needs no restart of the
    // network.
    EXPECT_EQ(requests.back().extras.at("npa"), "1");
}

TEST_F(NetworkControllerTest, TestModeUsesTheTestIdentifiersAndOtherwiseTheLiveOnes) {
    for (const bool isTest : {true, false}) {
        const GeneralAdSettings settings = Settings(true, false, isTest);
        AdmobController admob(settings.AdmobSettingParameters(), isTest);
        admob.Initialize();
        // The units' requests, then the four native ads the start asks for.
        const auto& requests = sdk::AdSimulator::Admob().Requests();
        // Keeps the index size - 5 in range.
        ASSERT_GE(requests.size(), 5u);
        // Counting from the end makes requests of an earlier round harmless. With 6 requests,
        // index 1 is the last one made by a unit and indices 2 to 5 are the native ones.
        EXPECT_EQ(requests[requests.size() - 5].adUnitId,
                  isTest ? "test-rewarded" : "live-rewarded");
        EXPECT_EQ(requests.back().adUnitId, isTest ? "test-native" : "live-native");
    }
}

TEST_F(NetworkControllerTest, ADisabledAdmobStartsNothing) {
    AdsController& controller = ads.AddAdsController(Settings(false, false));
    controller.StartLoadingAds();
    EXPECT_TRUE(sdk::AdSimulator::Admob().Requests().empty());
    // Longer than the loads in these tests take, so an ad that had been requested would be loaded
    // by now.
    ads.Seconds(2.0f);
    EXPECT_FALSE(controller.IsInterAdLoaded());
}

TEST_F(NetworkControllerTest, VendorAdsMetadataIsSentAtOnceAndOnEveryChange) {
    // Must come before the controller is added, because adding it already sends the metadata.
    Prefs::Instance().SetString("IsVendorAdsConsent", "false");
    AdsController& controller = ads.AddAdsController(Settings(false, true));
    // Bound by reference, so the change made below is visible through it. A key that was never
    // sent makes at() throw and fails the test.
    const auto& metadata = sdk::AdSimulator::VendorAds().metadata;
    EXPECT_EQ(metadata.at("gdpr.consent"), "false") << "before the network has started";
    EXPECT_EQ(metadata.at("privacy.consent"), "false");
    controller.GetVendorAdsController().SetIsPersonalizeAds(true);
    EXPECT_EQ(metadata.at("gdpr.consent"), "true");
    EXPECT_EQ(metadata.at("privacy.consent"), "true");
    EXPECT_EQ(Prefs::Instance().GetString("IsVendorAdsConsent"), "true");
}

TEST_F(NetworkControllerTest, VendorAdsStartsInTestModeWithTheGameIdAndThenLoadsItsUnits) {
    AdsController& controller = ads.AddAdsController(Settings(false, true));
    int completions = 0;
    // Subscribed before the start, so the completion cannot be missed.
    controller.GetVendorAdsController().OnInitializeComplete.Subscribe([&] { ++completions; });
    controller.StartLoadingAds();
    EXPECT_EQ(sdk::AdSimulator::VendorAds().startedWithId, "game-7");
    EXPECT_TRUE(sdk::AdSimulator::VendorAds().startedInTestMode);
    // The start is answered within these frames. The units load only after that, so their load
    // time is waited for separately below.
    ads.Frames(2);
    EXPECT_EQ(completions, 1);
    ads.Seconds(1.1f);
    EXPECT_TRUE(controller.IsInterAdLoaded());
    // No choice is stored, so the request carries the allowing default.
    EXPECT_EQ(sdk::AdSimulator::VendorAds().Requests().back().extras.at("gdpr.consent"), "true");
}

TEST(VendorAdsStartTest, AFailedStartIsLoggedAndTheNetworkServesNothing) {
    sdk::NetworkBehaviour failing = PlainBehaviour();
    // A rate of 1 makes the start fail for certain, not by chance.
    failing.startFailureRate = 1.0f;
    failing.messages.startFailed = "no answer";
    // The last argument is the behaviour of the second network; AdMob keeps the plain one.
    AdsScene ads(sdk::FillMode::Always, PlainBehaviour(), failing);
    std::vector<std::pair<engine::LogLevel, std::string>> logged;
    const int listener = engine::Log::AddListener(
        [&](engine::LogLevel level, const std::string& text) { logged.emplace_back(level, text); });
    AdsController& controller = ads.AddAdsController(Settings(false, true));
    controller.StartLoadingAds();
    ads.Seconds(3.0f);
    // The listener refers to a local vector, so it must be gone before the test returns.
    engine::Log::RemoveListener(listener);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, engine::LogLevel::Warning);
    // The text joins the error's name with the message set in the behaviour above.
    EXPECT_EQ(logged[0].second, "Vendor Ads Initialization Failed: INTERNAL_ERROR - no answer");
    EXPECT_FALSE(controller.IsInterAdLoaded());
    // The units wait for a successful start, so a failed one leaves no request at all.
    EXPECT_TRUE(sdk::AdSimulator::VendorAds().Requests().empty());
}

}  // namespace
}  // namespace catalogue::testing
