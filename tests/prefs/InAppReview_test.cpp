// Rating the app: the first request opens our rating sheet and stores "UserRatedUs", every later
// one (and a first one whose sheet cannot show) opens the store page; the sheet takes one to five
// stars and submits, or is left without rating.

#include "prefs/InAppReview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/MessageBox.h"
#include "app/framework/MessageBoxCreator.h"
#include "app/framework/MessageBoxPool.h"
#include "app/framework/views/MessageBoxView.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "prefs/RatingSheetCreator.h"
#include "prefs/RatingSheetPage.h"
#include "prefs/RatingSheetPool.h"
#include "prefs/StoreSettings.h"
#include "prefs/language/TextLocalization.h"
#include "prefs/views/RatingSheetView.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/Files.h"
#include "tests/support/PagesScene.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

// Gives each test a scene of pages and an empty preference file, so "UserRatedUs" is absent and
// the first RateUs of a test counts as the first request. Store links are recorded in opened
// instead of leaving the process.
class InAppReviewTest : public testing::LanguageFixture,
                        protected engine::testing::PointerGestures {
protected:
    // The base runs first, so the preference file and the language are in place before the scene
    // is built.
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::PagesScene>();
        engine::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The handler is process-wide and captures this fixture, so it has to be taken out before
        // the fixture is destroyed.
        engine::UrlOpener::SetHandler({});
        // The scene goes before the check below, so exceptions from hooks that run while it is
        // destroyed are counted too. The reporter that collects them is removed in the base
        // TearDown, which therefore comes last.
        world.reset();
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }
    void Frame() override { world->Frame(); }

    // Called just by the tests that need a sheet. Without this pool the page cannot show, and
    // RateUs falls back to the store page.
    void AddSheetPool() {
        world->AddPool<RatingSheetPool, RatingSheetCreator>("RatingSheetPool",
                                                            RatingSheetViewTemplate());
    }
    // Null when the stack is empty or its top is another kind of page, so tests that dereference
    // the result need the sheet on top.
    std::shared_ptr<RatingSheetPage> Sheet() {
        return std::dynamic_pointer_cast<RatingSheetPage>(PageStack::MainPageStack().Top());
    }
    // Dereferences each lookup unchecked: the sheet must be in the scene and hold a button of that
    // name.
    engine::Button& SheetButton(const char* name) {
        return *world->scene.Find("RatingSheet")->Find(name)->GetComponent<engine::Button>();
    }
    void TapButton(const char* name) {
        Tap(SheetButton(name).Transform().WorldRect().Center());
        world->Settle();
    }
    // Reads the file through a new Prefs object, so a value that was set but never written shows
    // as -1.
    int StoredKey() const {
        return engine::Prefs(PrefsFile()).GetInt(InAppReview::UserRatedUsKey, -1);
    }

    // Held by pointer so that it can be made after the base SetUp and destroyed before the base
    // TearDown.
    std::unique_ptr<testing::PagesScene> world;
    std::vector<std::string> opened;
};

// Nothing settles between the request and the checks: the key is stored and the sheet is on the
// stack by the time RateUs returns.
TEST_F(InAppReviewTest, TheFirstRequestOpensTheSheetAndStoresTheKey) {
    AddSheetPool();

    InAppReview::RateUs();

    EXPECT_EQ(StoredKey(), 1);
    EXPECT_NE(Sheet(), nullptr) << "no rating sheet on top";
    EXPECT_TRUE(opened.empty()) << opened.front();
}

TEST_F(InAppReviewTest, EveryLaterRequestOpensTheStorePage) {
    AddSheetPool();
    InAppReview::RateUs();
    world->Settle();
    // The sheet is left without a rating, so it is the stored key, not a submitted rating, that
    // sends the next requests to the store.
    TapButton("NotNowButton");
    ASSERT_EQ(PageStack::MainPageStack().Count(), 0);

    InAppReview::RateUs();
    InAppReview::RateUs();

    EXPECT_EQ(PageStack::MainPageStack().Count(), 0) << "the sheet came again";
    // Two copies of the same address: each of the two later requests opens the page once.
    EXPECT_EQ(opened, std::vector<std::string>(2, InAppReview::AppBundleUrl()));
}

// No sheet pool is added here. The key is stored all the same, so this request still uses up the
// one chance to show the sheet.
TEST_F(InAppReviewTest, AFirstRequestWhoseSheetCannotShowOpensTheStorePage) {
    InAppReview::RateUs();

    EXPECT_EQ(opened, std::vector<std::string>{InAppReview::AppBundleUrl()});
    EXPECT_EQ(StoredKey(), 1);
}

// Tapping Star2 and then Star4 gives one rating of 4: a later star replaces the earlier one, and
// nothing is raised until the submit. Submitting does not open the store page.
TEST_F(InAppReviewTest, TheSheetSubmitsTheChosenStars) {
    AddSheetPool();
    InAppReview::RateUs();
    world->Settle();
    std::vector<int> rated;
    Sheet()->OnRated.Subscribe([&](int stars) { rated.push_back(stars); });
    EXPECT_FALSE(SheetButton("SubmitButton").IsInteractable()) << "submit before any star";

    TapButton("Star2");
    TapButton("Star4");
    ASSERT_TRUE(SheetButton("SubmitButton").IsInteractable());
    TapButton("SubmitButton");

    EXPECT_EQ(rated, std::vector<int>{4});
    EXPECT_EQ(PageStack::MainPageStack().Count(), 0);
    EXPECT_TRUE(opened.empty());
}

// Unlike the test above, this one adds a message box pool, so the stack ends with one page, the
// thanks, instead of none.
TEST_F(InAppReviewTest, ASubmittedRatingIsThankedFor) {
    AddSheetPool();
    world->AddPool<MessageBoxPool, MessageBoxCreator>("MessageBoxPool", MessageBoxViewTemplate());
    InAppReview::RateUs();
    world->Settle();
    TapButton("Star5");
    TapButton("SubmitButton");

    auto thanks = std::dynamic_pointer_cast<MessageBox>(PageStack::MainPageStack().Top());
    ASSERT_NE(thanks, nullptr) << "no thanks after the rating";
    EXPECT_EQ(PageStack::MainPageStack().Count(), 1) << "the sheet stayed under the thanks";
    EXPECT_EQ(thanks->Text().Text()->GetText(), "Thanks for your rating!");
}

TEST_F(InAppReviewTest, LeavingTheSheetRatesNothingAndAReusedSheetStartsBlank) {
    AddSheetPool();
    InAppReview::RateUs();
    world->Settle();
    int rated = 0;
    Sheet()->OnRated.Subscribe([&](int) { ++rated; });
    TapButton("Star5");
    // A point outside the sheet; tapping there closes it, and the five stars already chosen are
    // dropped.
    Tap({540.0f, 1800.0f});
    world->Settle();
    EXPECT_EQ(PageStack::MainPageStack().Count(), 0) << "a tap beside the sheet left it open";

    // Shown directly, because the key is stored by now and RateUs would open the store page
    // instead of a second sheet.
    PageStack::MainPageStack().ShowPageLast(
        std::make_shared<RatingSheetPage>(PageStack::MainPageStack()));
    world->Settle();

    EXPECT_EQ(rated, 0);
    EXPECT_EQ(Sheet()->Rating(), 0);
    EXPECT_FALSE(SheetButton("SubmitButton").IsInteractable());
}

TEST(StoreSettingsTest, TheShippedFileGivesTheStoreDetailsPage) {
    const StoreSettings shipped = StoreSettings::FromFile(fs::path(CATALOGUE_SOURCE_ASSETS_DIR) /
                                                          "settings" / StoreSettings::FileName);
    EXPECT_EQ(shipped.AppBundleUrl(),
              "https://play.google.com/store/apps/details?id=com.addoncatalogue.app");
    EXPECT_EQ(InAppReview::AppBundleUrl(), StoreSettings().AppBundleUrl());
}

// One faulty settings file: content is its whole text, and named is the entry the error message
// has to mention.
struct BadStore {
    const char* name;
    const char* content;
    const char* named;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// dumping the bytes of the struct.
void PrintTo(const BadStore& bad, std::ostream* out) {
    *out << bad.name;
}

class StoreSettingsErrorTest : public ::testing::TestWithParam<BadStore> {};

TEST_P(StoreSettingsErrorTest, NamesTheFileAndTheEntry) {
    // mkdtemp replaces the six X characters in place, so it needs a writable string rather than a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "store-settings-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    testfiles::WriteFile(folder / StoreSettings::FileName, GetParam().content);
    try {
        StoreSettings::Load(folder / StoreSettings::FileName);
        // ADD_FAILURE does not return from the test, unlike FAIL, so the folder below is still
        // removed.
        ADD_FAILURE() << "accepted " << GetParam().content;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(StoreSettings::FileName), std::string::npos);
    }
    fs::remove_all(folder);
}

// Each text is valid JSON with one unacceptable value. The JavascriptHost case needs the j
// delimiter because its content contains a closing bracket followed by a quote, which would end a
// plain raw string early.
INSTANTIATE_TEST_SUITE_P(
    StoreSettings, StoreSettingsErrorTest,
    ::testing::Values(
        BadStore{"NotHttp", R"({"storeWebHost": "market://details"})", "storeWebHost"},
        BadStore{"JavascriptHost", R"j({"storeWebHost": "javascript:alert(1)"})j", "storeWebHost"},
        BadStore{"HostWithPath", R"({"storeWebHost": "https://example.com/x"})", "storeWebHost"},
        BadStore{"IdWithQuery", R"({"applicationId": "com.app&id=evil"})", "applicationId"},
        BadStore{"EmptyId", R"({"applicationId": ""})", "applicationId"},
        BadStore{"IdNotText", R"({"applicationId": 12})", "applicationId"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace catalogue
