// Every page view of the app plays the transition the page animation settings name for it.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ads/views/ConsentPageView.h"
#include "ads/views/PrivacyPolicyPageView.h"
#include "app/framework/OverlayPageAnimator.h"
#include "app/framework/PageAnimationSettings.h"
#include "app/framework/ScreenPageAnimator.h"
#include "app/framework/SimplePageAnimator.h"
#include "app/framework/views/DialogueBoxView.h"
#include "app/framework/views/MessageBoxView.h"
#include "app/views/MainMenuPageView.h"
#include "app/views/SettingsPageView.h"
#include "app/views/StartLoadingPageView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "pages/InstructionContentFile.h"
#include "pages/views/AddonPageView.h"
#include "pages/views/AddonsListPageView.h"
#include "pages/views/InstructionPageView.h"
#include "pages/views/OpenModPageView.h"
#include "prefs/views/RatingSheetView.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

// One row of the suite. The name serves three ends: it must equal the name of the built root
// object, it is the key looked up in the settings, and it labels the case in failure output.
// Renaming a view therefore means changing its template, the settings file and its row together.
struct ViewCase {
    const char* name;  // the view's root object, as the settings name it
    // Takes the instruction content even though only the two instruction pages use it, so that all
    // rows share one signature; the other lambdas leave the argument unnamed.
    std::function<engine::ObjectTemplate(const InstructionContentFile&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ViewCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ViewCase& view, std::ostream* out) {
    *out << view.name;
}

class ViewTransitionsTest : public LanguageFixture, public ::testing::WithParamInterface<ViewCase> {
protected:
    // The packaged assets path is process-wide state. It is saved before it is overwritten, and
    // TearDown undoes the steps in reverse order, so tests running later in the same process find
    // the old path again.
    void SetUp() override {
        LanguageFixture::SetUp();
        _savedAssets = engine::Paths::PackagedAssetsPath();
        engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
    }
    void TearDown() override {
        engine::Paths::SetPackagedAssetsPath(_savedAssets);
        LanguageFixture::TearDown();
    }

    // Being a member, the scene outlives TearDown: the views built in it are destroyed with the
    // fixture, after the assets path has been put back.
    engine::Scene scene;

private:
    std::filesystem::path _savedAssets;
};

// Compares without tolerance, so the view has to carry the very numbers of the settings. Curves
// are left out of the comparison.
bool SameMove(const PositionAnimationParameters& a, const PositionAnimationParameters& b) {
    return a.Duration() == b.Duration() &&
           a.AnimationStartPosition() == b.AnimationStartPosition() &&
           a.AnimationEndPosition() == b.AnimationEndPosition();
}

TEST_P(ViewTransitionsTest, TheViewPlaysTheTransitionItsSettingsName) {
    const ViewCase view = GetParam();
    // Read from the folder SetUp has just switched to, so the pages are built from the content in
    // the source tree.
    const InstructionContentFile content = InstructionContentFile::Load(
        engine::Paths::PackagedAssetsPath() / InstructionContentFile::FileName);
    engine::GameObject& root = scene.Instantiate(view.make(content));
    // Fatal, because the lookups below use the name from the row: with another root name they
    // would judge this view by an entry that is not its own.
    ASSERT_EQ(root.Name(), view.name);
    const PageAnimationSettings shipped = PageAnimationSettings::FromFile(
        engine::Paths::PackagedAssetsPath() / "settings" / "page-animations.json");
    // TransitionOf answers with the fallback passed to it when a view is not named. Without this
    // check, a sliding page missing from the file would still get PageSlide and pass.
    ASSERT_EQ(shipped.Views().count(view.name), 1u) << "every app view is named";
    switch (shipped.TransitionOf(view.name, PageTransition::PageSlide)) {
        case PageTransition::OverlayFade: {
            auto* animator = root.GetComponent<OverlayPageAnimator>();
            // GetComponent gives null when the view was built with another kind of animator; the
            // fatal check ends the test before the pointer is used. The other two branches work
            // the same way.
            ASSERT_NE(animator, nullptr);
            EXPECT_EQ(animator->animations.ShowAnimationParameters().Duration(),
                      shipped.OverlayFade().ShowAnimationParameters().Duration());
            break;
        }
        case PageTransition::PageSlide: {
            auto* animator = root.GetComponent<SimplePageAnimator>();
            ASSERT_NE(animator, nullptr);
            // Both directions are compared, since a page could take its show record from the
            // settings and still hide with a different one.
            EXPECT_TRUE(SameMove(animator->animations.ShowAnimationParameters(),
                                 shipped.PageSlide().ShowAnimationParameters()));
            EXPECT_TRUE(SameMove(animator->animations.HideAnimationParameters(),
                                 shipped.PageSlide().HideAnimationParameters()));
            break;
        }
        case PageTransition::ScreenSlide: {
            auto* animator = root.GetComponent<ScreenPageAnimator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(SameMove(animator->animations.ShowAnimationParameters(),
                                 shipped.ScreenSlide().ShowAnimationParameters()));
            EXPECT_TRUE(SameMove(animator->animations.HideAnimationParameters(),
                                 shipped.ScreenSlide().HideAnimationParameters()));
            break;
        }
    }
    EXPECT_FALSE(root.ActiveSelf()) << "a built view waits for its first show";
}

INSTANTIATE_TEST_SUITE_P(
    AppViews, ViewTransitionsTest,
    ::testing::Values(
        ViewCase{"StartLoadingPage",
                 [](const InstructionContentFile&) { return StartLoadingPageViewTemplate(); }},
        ViewCase{"AddonsListPage",
                 [](const InstructionContentFile&) { return AddonsListPageViewTemplate(); }},
        ViewCase{"MainMenuPage",
                 [](const InstructionContentFile&) { return MainMenuPageViewTemplate(); }},
        ViewCase{"ShortInstructionPage",
                 [](const InstructionContentFile& content) {
                     return ShortInstructionPageViewTemplate(content);
                 }},
        ViewCase{"LongInstructionPage",
                 [](const InstructionContentFile& content) {
                     return LongInstructionPageViewTemplate(content);
                 }},
        ViewCase{"AddonPage",
                 [](const InstructionContentFile&) { return AddonPageViewTemplate(); }},
        ViewCase{"OpenModPage",
                 [](const InstructionContentFile&) { return OpenModPageViewTemplate(); }},
        ViewCase{"SettingsPage",
                 [](const InstructionContentFile&) { return SettingsPageViewTemplate(); }},
        ViewCase{"ConsentPage",
                 [](const InstructionContentFile&) { return ConsentPageViewTemplate(); }},
        ViewCase{"PrivacyPolicyPage",
                 [](const InstructionContentFile&) { return PrivacyPolicyPageViewTemplate(); }},
        ViewCase{"MessageBox",
                 [](const InstructionContentFile&) { return MessageBoxViewTemplate(); }},
        ViewCase{"DialogueBox",
                 [](const InstructionContentFile&) { return DialogueBoxViewTemplate(); }},
        ViewCase{"RatingSheet",
                 [](const InstructionContentFile&) { return RatingSheetViewTemplate(); }}),
    testsupport::ByName());

}  // namespace
}  // namespace catalogue::testing
