/*
 * Checks the three page animators and the settings they take their records from. The animator
 * tests reduce alpha and position to one progress value, so a single set of expectations covers
 * fades and slides: a cut transition resumes where the view stands, takes only the remaining share
 * of its time and ends once. The settings tests compare the built-in sets with the shipped file
 * and feed damaged files to the parser. Time advances only through the frames a test runs, which
 * keeps the elapsed sums predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "app/framework/OverlayPageAnimator.h"
#include "app/framework/PageAnimationSettings.h"
#include "app/framework/ScreenPageAnimator.h"
#include "app/framework/SimplePageAnimator.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/app/PageTestScene.h"

namespace catalogue::testing {
namespace {

// Eight of these steps make one full transition: 8 * 0.05 = 0.4 s. The cut cases count in these
// frames.
constexpr float Step = 0.05f;
constexpr float Full = 0.4f;  // every record's full duration in these tests
// The length of a slide and also the screen width given to the screen animator, so progress is
// computed with the same divisor for both.
constexpr float Distance = 1000.0f;

enum class Kind { Overlay, Simple, Screen };
enum class Direction { Show, Hide };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Overlay:
            return "Overlay";
        case Kind::Simple:
            return "Simple";
        case Kind::Screen:
            return "Screen";
    }
    return "";
}

// No curve is set, and the expectations below depend on that: they take the change in alpha to be
// linear in time.
AlphaAnimationParameters Fade(float from, float to) {
    AlphaAnimationParameters fade;
    fade.animationStartAlpha = from;
    fade.duration = Full;
    fade.animationEndAlpha = to;
    return fade;
}

// Fills the record in the order start, duration, the two curves, end. The empty curves keep the
// movement linear.
PositionAnimationParameters Move(engine::Vector2 from, engine::Vector2 to) {
    return {from, Full, {}, {}, to};
}

// One view under one animator, with its pose read and set as progress: 0 at the hidden pose, 1 at
// the shown pose, linear in alpha or x, so every kind of animator is checked by the same table.
struct Animated {
    // A plain pointer to a component of the scene; it is valid as long as the scene is.
    BasePageAnimator* animator = nullptr;
    std::function<float()> progress;
    std::function<void(float)> setProgress;
    std::function<float(Direction)> duration;  // GetDuration of the show or hide record now
};

class PageAnimatorsTest : public PageTestScene {
protected:
    // The screen size is global, and some tests change it. The saved value is taken when the
    // fixture is constructed, before any test body can alter it.
    void TearDown() override {
        engine::Canvas::SetScreenSize(_savedScreen);
        PageTestScene::TearDown();
    }

    // Builds a view of the given kind and leaves it initialised at its hidden pose. The records
    // and the screen size have to be in place before Initialize, which reads them to set that
    // pose.
    Animated Make(Kind kind) {
        engine::GameObject& object = scene.CreateObject(NameOf(kind));
        engine::RectTransform& rect = object.Transform();
        Animated made;
        switch (kind) {
            case Kind::Overlay: {
                auto* group = object.AddComponent<engine::CanvasGroup>();
                auto* overlay = object.AddComponent<OverlayPageAnimator>();
                overlay->animations = {Fade(0.0f, 1.0f), Fade(1.0f, 0.0f)};
                made.progress = [group] { return group->Alpha(); };
                made.setProgress = [group](float p) { group->SetAlpha(p); };
                made.duration = [overlay](Direction d) {
                    return overlay->GetDuration(d == Direction::Show
                                                    ? overlay->animations.showAnimationParameters
                                                    : overlay->animations.hideAnimationParameters);
                };
                made.animator = overlay;
                break;
            }
            case Kind::Simple: {
                auto* simple = object.AddComponent<SimplePageAnimator>();
                simple->animations = {Move({Distance, 0.0f}, {0.0f, 0.0f}),
                                      Move({0.0f, 0.0f}, {Distance, 0.0f})};
                // Hidden lies to the right: x = 1000 gives 0, x = 750 gives 0.25 and x = 0 gives
                // 1. The lambda captures the transform itself, not the local reference, so it
                // stays usable after Make returns.
                made.progress = [&rect] { return 1.0f - rect.AnchoredPosition().x / Distance; };
                made.setProgress = [&rect](float p) {
                    rect.SetAnchoredPosition({(1.0f - p) * Distance, 0.0f});
                };
                made.duration = [simple](Direction d) {
                    return simple->GetDuration(d == Direction::Show
                                                   ? simple->animations.showAnimationParameters
                                                   : simple->animations.hideAnimationParameters);
                };
                made.animator = simple;
                break;
            }
            case Kind::Screen: {
                // Has to come before Initialize, because the animator reads the screen width there
                // and keeps it.
                engine::Canvas::SetScreenSize({Distance, 1600.0f});
                auto* screen = object.AddComponent<ScreenPageAnimator>();
                // Only zero or non-zero x counts; the magnitudes here are deliberately arbitrary.
                screen->animations = {Move({-3.0f, 0.0f}, {0.0f, 0.0f}),
                                      Move({0.0f, 0.0f}, {7.0f, 0.0f})};
                // Hidden lies one screen width to the left, whatever the sign of the x in the
                // record: x = -1000 gives 0 and x = 0 gives 1.
                made.progress = [&rect] { return 1.0f + rect.AnchoredPosition().x / Distance; };
                made.setProgress = [&rect](float p) {
                    rect.SetAnchoredPosition({(p - 1.0f) * Distance, 0.0f});
                };
                made.duration = [screen](Direction d) {
                    return screen->GetDuration(d == Direction::Show
                                                   ? screen->animations.showAnimationParameters
                                                   : screen->animations.hideAnimationParameters);
                };
                made.animator = screen;
                break;
            }
        }
        // The counters belong to the fixture, not to one view. Tests that build several views and
        // count ends must set them back to zero between views.
        made.animator->OnShowAnimationEnd.Subscribe([this] { ++showEnds; });
        made.animator->OnHideAnimationEnd.Subscribe([this] { ++hideEnds; });
        made.animator->Initialize();
        return made;
    }

    int showEnds = 0;
    int hideEnds = 0;

private:
    engine::Vector2 _savedScreen = engine::Canvas::ScreenSize();
};

// Used for both directions: in the hide tests showFrames counts the frames of the hide that is
// cut, not of a show.
struct CutCase {
    Kind kind;
    int showFrames;  // frames of Step the show runs before the hide cuts it
};

void PrintTo(const CutCase& cut, std::ostream* out) {
    *out << NameOf(cut.kind) << " cut after " << cut.showFrames << " frames";
}

// Each animator cut at none, half and all of its eight frames.
const CutCase CutCases[] = {{Kind::Overlay, 0}, {Kind::Overlay, 4}, {Kind::Overlay, 8},
                            {Kind::Simple, 0},  {Kind::Simple, 4},  {Kind::Simple, 8},
                            {Kind::Screen, 0},  {Kind::Screen, 4},  {Kind::Screen, 8}};

// Test names may contain only letters, digits and underscores, so the share is written out: 4
// frames give 4 * 100 / 8 = 50, as in "SimpleAt50Percent".
std::string CutCaseName(const ::testing::TestParamInfo<CutCase>& param) {
    return std::string(NameOf(param.param.kind)) + "At" +
           std::to_string(param.param.showFrames * 100 / 8) + "Percent";
}

class CutShortTest : public PageAnimatorsTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutShortTest, HideResumesWhereTheShowStoodAndTakesTheRemainingShare) {
    const CutCase cut = GetParam();
    Animated view = Make(cut.kind);
    EXPECT_FLOAT_EQ(view.progress(), 0.0f);
    view.animator->Show();
    for (int i = 0; i < cut.showFrames; ++i) {
        Frame(Step);
    }
    const float reached = view.progress();
    // Four frames reach 0.2 / 0.4 = 0.5. The tolerance absorbs the rounding of repeatedly adding
    // 0.05, which has no exact binary form.
    EXPECT_NEAR(reached, std::min(1.0f, cut.showFrames * Step / Full), 1e-4f);

    view.animator->Hide();
    // One end in all three cases: either Hide cut the show short and ended it, or the show had
    // already ended by itself and Hide must not end it again.
    EXPECT_EQ(showEnds, 1);
    // Half shown leaves 0.4 * 0.5 = 0.2 s to hide. A show cut before its first frame leaves
    // nothing, so its hide takes no time.
    const float remaining = Full * reached;
    EXPECT_NEAR(view.duration(Direction::Hide), remaining, 1e-5f);

    // Linear records: the view never moves faster than the full transition would.
    const float maxStep = Step / Full + 1e-4f;
    float previous = reached;
    float elapsed = 0.0f;
    // Bounded at twice the full duration, so a missing end event fails the checks below instead of
    // hanging the test.
    while (hideEnds == 0 && elapsed < 2.0f * Full) {
        Frame(Step);
        elapsed += Step;
        EXPECT_LE(view.progress(), previous + 1e-6f);
        EXPECT_LE(previous - view.progress(), maxStep) << "jump after " << elapsed << " s";
        previous = view.progress();
    }
    EXPECT_GE(elapsed, remaining - 1e-4f);
    // The end is noticed only at a frame boundary, so up to one extra step is allowed. That also
    // covers the hide of zero length, which still needs one frame.
    EXPECT_LE(elapsed, remaining + Step + 1e-4f);
    EXPECT_FLOAT_EQ(view.progress(), 0.0f);
    // Runs on past the end to catch a second end event from a leftover tween.
    Settle();
    EXPECT_EQ(showEnds, 1);
    EXPECT_EQ(hideEnds, 1);
}

INSTANTIATE_TEST_SUITE_P(ShowCutAtNoneHalfAndAll, CutShortTest, ::testing::ValuesIn(CutCases),
                         CutCaseName);

class HideCutShortTest : public PageAnimatorsTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(HideCutShortTest, ShowResumesWhereTheHideStoodAndTakesTheRemainingShare) {
    const CutCase cut = GetParam();
    Animated view = Make(cut.kind);
    view.animator->Show();
    Settle();
    ASSERT_FLOAT_EQ(view.progress(), 1.0f);
    view.animator->Hide();
    for (int i = 0; i < cut.showFrames; ++i) {
        Frame(Step);
    }
    const float reached = view.progress();
    // The mirror of the show: four frames of hiding leave 1 - 0.5 = 0.5, and eight leave the view
    // at its hidden pose.
    EXPECT_NEAR(reached, std::max(0.0f, 1.0f - cut.showFrames * Step / Full), 1e-4f);

    view.animator->Show();
    EXPECT_EQ(hideEnds, 1) << "the cut hide ended once";
    // Here the share still to go counts from the other side: a hide cut at once leaves no time for
    // the show, a finished one the full 0.4 s.
    const float remaining = Full * (1.0f - reached);
    EXPECT_NEAR(view.duration(Direction::Show), remaining, 1e-5f);
    float elapsed = 0.0f;
    // The first end came from the show that prepared the test, so the resumed show is over at the
    // second.
    while (showEnds < 2 && elapsed < 2.0f * Full) {
        Frame(Step);
        elapsed += Step;
        EXPECT_GE(view.progress(), reached - 1e-6f) << "no jump back";
    }
    EXPECT_GE(elapsed, remaining - 1e-4f);
    EXPECT_LE(elapsed, remaining + Step + 1e-4f);
    EXPECT_FLOAT_EQ(view.progress(), 1.0f);
    // The end of the cut hide deactivates the view; the show that follows has to bring it back and
    // keep it active.
    EXPECT_TRUE(view.animator->Object().ActiveSelf()) << "a shown view stays active";
    Settle();
    EXPECT_EQ(showEnds, 2);
    EXPECT_EQ(hideEnds, 1);
}

INSTANTIATE_TEST_SUITE_P(HideCutAtNoneHalfAndAll, HideCutShortTest, ::testing::ValuesIn(CutCases),
                         CutCaseName);

TEST_F(PageAnimatorsTest, AHideThatEndsLeavesTheViewInactive) {
    for (Kind kind : {Kind::Overlay, Kind::Simple, Kind::Screen}) {
        Animated view = Make(kind);
        EXPECT_FALSE(view.animator->Object().ActiveSelf()) << NameOf(kind) << " built hidden";
        view.animator->Show();
        EXPECT_TRUE(view.animator->Object().ActiveSelf()) << NameOf(kind);
        Settle();
        view.animator->Hide();
        Settle();
        EXPECT_FALSE(view.animator->Object().ActiveSelf()) << NameOf(kind);
        EXPECT_FLOAT_EQ(view.progress(), 0.0f) << NameOf(kind);
    }
}

TEST_F(PageAnimatorsTest, AViewHiddenBeneathStaysInPlaceThenHidesAndShowsAgainAtOnce) {
    for (Kind kind : {Kind::Overlay, Kind::Simple, Kind::Screen}) {
        Animated view = Make(kind);
        view.animator->Show();
        Settle();
        // Hides a page that another one is covering: for the given time it keeps its shown pose,
        // and then it ends as hidden without having moved.
        view.animator->HideBeneath(Full);
        for (int frame = 0; frame < 4; ++frame) {
            Frame(Step);
        }
        // Four frames are half of the 0.4 s, so the view is still waiting under its cover and the
        // end must not have come.
        EXPECT_FLOAT_EQ(view.progress(), 1.0f) << NameOf(kind) << " moved while covered";
        EXPECT_EQ(hideEnds, 0) << NameOf(kind);
        Settle();
        EXPECT_EQ(hideEnds, 1) << NameOf(kind);
        EXPECT_FALSE(view.animator->Object().ActiveSelf()) << NameOf(kind);
        // The view never left its shown pose, so no share of the way remains and the show ends
        // after a single frame.
        view.animator->Show();
        Frame(Step);
        EXPECT_EQ(showEnds, 2) << NameOf(kind) << " took time to come back";
        EXPECT_FLOAT_EQ(view.progress(), 1.0f) << NameOf(kind);
        // The next kind subscribes to the same counters and expects to start from zero.
        showEnds = 0;
        hideEnds = 0;
    }
}

TEST_F(PageAnimatorsTest, ShowInPlaceStandsWhereTheShowEnds) {
    for (Kind kind : {Kind::Simple, Kind::Screen}) {
        Animated view = Make(kind);
        ASSERT_FLOAT_EQ(view.progress(), 0.0f) << NameOf(kind);
        // Takes the end pose within the call, before any frame runs, while the end event still
        // waits for the next frame.
        view.animator->ShowInPlace();
        EXPECT_TRUE(view.animator->Object().ActiveSelf()) << NameOf(kind);
        EXPECT_FLOAT_EQ(view.progress(), 1.0f) << NameOf(kind);
        Frame(Step);
        EXPECT_EQ(showEnds, 1) << NameOf(kind);
        showEnds = 0;
    }
}

TEST_F(PageAnimatorsTest, GetDurationScalesByTheShareStillToGo) {
    struct Row {
        float progress;
        Direction direction;
        float expected;
    };
    const Row rows[] = {
        {0.0f, Direction::Show, Full},        {0.25f, Direction::Show, 0.75f * Full},
        {0.5f, Direction::Show, 0.5f * Full}, {1.0f, Direction::Show, 0.0f},
        {1.0f, Direction::Hide, Full},        {0.5f, Direction::Hide, 0.5f * Full},
        {0.0f, Direction::Hide, 0.0f},
    };
    for (Kind kind : {Kind::Overlay, Kind::Simple, Kind::Screen}) {
        Animated view = Make(kind);
        for (const Row& row : rows) {
            // Moves the view directly, without playing anything, so the pose is the only input
            // that changes between the rows.
            view.setProgress(row.progress);
            EXPECT_NEAR(view.duration(row.direction), row.expected, 1e-5f)
                << NameOf(kind) << " at " << row.progress;
        }
    }
}

TEST_F(PageAnimatorsTest, RecordWithoutDistanceTakesNoTime) {
    Animated view = Make(Kind::Simple);
    auto& simple = static_cast<SimplePageAnimator&>(*view.animator);
    // Start and end now coincide, so the record has no length to take a share of. The answer has
    // to be zero rather than the result of a division by zero.
    simple.animations.showAnimationParameters.animationStartPosition = {0.0f, 0.0f};
    // Puts the view at x = 500, off the record's single position, so the show below still has to
    // bring it to the end.
    view.setProgress(0.5f);
    EXPECT_EQ(view.duration(Direction::Show), 0.0f);
    view.animator->Show();
    Frame(Step);
    EXPECT_EQ(showEnds, 1);
    EXPECT_EQ(view.animator->Object().Transform().AnchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(PageAnimatorsTest, CurvedFadeEndsExactlyAtItsEndAlpha) {
    engine::GameObject& object = scene.CreateObject("Fade");
    auto* group = object.AddComponent<engine::CanvasGroup>();
    auto* overlay = object.AddComponent<OverlayPageAnimator>();
    overlay->animations = PageAnimationSettings::BuiltIn().OverlayFade();
    // An end alpha other than 0 shows that the hide takes its target from the record instead of
    // assuming full transparency.
    overlay->animations.hideAnimationParameters.animationEndAlpha = 0.2f;
    overlay->Initialize();
    EXPECT_EQ(group->Alpha(), 0.0f);
    overlay->Show();
    Settle();
    EXPECT_EQ(group->Alpha(), 1.0f);
    overlay->Hide();
    Settle();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
}

TEST_F(PageAnimatorsTest, SlideMovesXAndYTogetherAndEndsExactlyAtItsEndPosition) {
    engine::GameObject& object = scene.CreateObject("Slide");
    auto* simple = object.AddComponent<SimplePageAnimator>();
    AnchoredPositionAnimationParameters slide = PageAnimationSettings::BuiltIn().PageSlide();
    slide.showAnimationParameters.animationStartPosition = {900.0f, -300.0f};
    // Both numbers have an exact binary form, so they can be compared without tolerance. They also
    // differ from the usual zero, so a slide that simply ends at the origin fails.
    slide.showAnimationParameters.animationEndPosition = {12.5f, 40.25f};
    simple->animations = slide;
    simple->Initialize();
    EXPECT_EQ(object.Transform().AnchoredPosition(), engine::Vector2(900.0f, -300.0f));
    simple->Show();
    Frame(Step);
    Frame(Step);
    const engine::Vector2 midway = object.Transform().AnchoredPosition();
    // Both axes have to be on their way at the same moment: x falling from 900 and y rising from
    // -300.
    EXPECT_LT(midway.x, 900.0f);
    EXPECT_GT(midway.y, -300.0f);
    Settle();
    EXPECT_EQ(object.Transform().AnchoredPosition(), engine::Vector2(12.5f, 40.25f));
}

TEST_F(PageAnimatorsTest, ScreenAnimatorUsesTheScreenWidthReadAtInitialize) {
    engine::Canvas::SetScreenSize({800.0f, 1280.0f});
    engine::GameObject& object = scene.CreateObject("Screen");
    auto* screen = object.AddComponent<ScreenPageAnimator>();
    // Only x stands for the screen width; y is used as written, which is why the shown pose below
    // is at 30.
    screen->animations = {Move({5.0f, 0.0f}, {0.0f, 30.0f}), Move({0.0f, 30.0f}, {-2.0f, 0.0f})};
    screen->Initialize();
    EXPECT_EQ(object.Transform().AnchoredPosition(), engine::Vector2(-800.0f, 0.0f));
    // Changed after Initialize on purpose. The animator must go on using 800, both for its
    // remaining share and for the place it hides to.
    engine::Canvas::SetScreenSize({1080.0f, 1920.0f});

    // The view stands a full 800 to the left, so the whole duration is due. Measured against 1080
    // it would count as already part of the way in.
    EXPECT_NEAR(screen->GetDuration(screen->animations.showAnimationParameters), Full, 1e-5f);
    screen->Show();
    Settle();
    EXPECT_EQ(object.Transform().AnchoredPosition(), engine::Vector2(0.0f, 30.0f));
    screen->Hide();
    Settle();
    EXPECT_EQ(object.Transform().AnchoredPosition(), engine::Vector2(-800.0f, 0.0f));
}

// With no canvas group there is no alpha to animate. The transition must still end, since whoever
// waits for the end event would otherwise wait forever.
TEST_F(PageAnimatorsTest, OverlayWithoutCanvasGroupStillEndsItsTransitions) {
    engine::GameObject& object = scene.CreateObject("Bare");
    auto* overlay = object.AddComponent<OverlayPageAnimator>();
    overlay->animations = {Fade(0.0f, 1.0f), Fade(1.0f, 0.0f)};
    overlay->OnShowAnimationEnd.Subscribe([this] { ++showEnds; });
    overlay->Initialize();
    overlay->Show();
    Frame(Step);
    EXPECT_EQ(showEnds, 1);
}

class PageAnimationSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable, null-terminated buffer;
        // the string then holds the name of the new folder.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "page-animations-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // Writes to one fixed name, so a later call replaces the earlier text. The temporary stream
    // closes at the end of its statement, and the text is on disk before the path is returned.
    std::filesystem::path Write(const std::string& text) const {
        const std::filesystem::path file = _folder / "page-animations.json";
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path _folder;
};

TEST_F(PageAnimationSettingsTest, BuiltInSetsFadeOverlaysAndSlidePagesInFromTheRight) {
    const PageAnimationSettings settings = PageAnimationSettings::BuiltIn();
    const AlphaAnimationParameters& fadeIn = settings.OverlayFade().ShowAnimationParameters();
    EXPECT_EQ(fadeIn.Duration(), 0.2f);
    EXPECT_EQ(fadeIn.AnimationStartAlpha(), 0.0f);
    EXPECT_EQ(fadeIn.AnimationEndAlpha(), 1.0f);
    const PositionAnimationParameters& slideIn = settings.PageSlide().ShowAnimationParameters();
    EXPECT_EQ(slideIn.Duration(), 0.3f);
    // The slide starts one screen width to the right, taken from the canvas size and not from a
    // fixed number.
    EXPECT_EQ(slideIn.AnimationStartPosition(),
              engine::Vector2(engine::Canvas::ScreenSize().x, 0.0f));
    EXPECT_EQ(slideIn.AnimationEndPosition(), engine::Vector2(0.0f, 0.0f));
    // Easing out: past the linear share early on.
    EXPECT_GT(slideIn.AnimationXPositionCurve().Evaluate(0.5f), 0.6f);
    // Only zero or non-zero matters here, because the screen animator replaces the number with the
    // real width.
    EXPECT_NE(settings.ScreenSlide().HideAnimationParameters().AnimationEndPosition().x, 0.0f);
}

TEST_F(PageAnimationSettingsTest, ShippedFileMatchesTheBuiltInSets) {
    const PageAnimationSettings shipped = PageAnimationSettings::FromFile(
        engine::Paths::PackagedAssetsPath() / "settings" / "page-animations.json");
    const PageAnimationSettings builtIn = PageAnimationSettings::BuiltIn();
    const auto& shippedFade = shipped.OverlayFade().HideAnimationParameters();
    const auto& builtInFade = builtIn.OverlayFade().HideAnimationParameters();
    EXPECT_EQ(shippedFade.Duration(), builtInFade.Duration());
    EXPECT_EQ(shippedFade.AnimationEndAlpha(), builtInFade.AnimationEndAlpha());
    // Goes through pointers to the two getters, so both slides pass the same checks. The curves
    // are compared by a sample at 0.3, not point by point.
    for (auto pick : {&PageAnimationSettings::PageSlide, &PageAnimationSettings::ScreenSlide}) {
        const auto& shippedSlide = (shipped.*pick)().HideAnimationParameters();
        const auto& builtInSlide = (builtIn.*pick)().HideAnimationParameters();
        EXPECT_EQ(shippedSlide.Duration(), builtInSlide.Duration());
        EXPECT_EQ(shippedSlide.AnimationEndPosition(), builtInSlide.AnimationEndPosition());
        EXPECT_FLOAT_EQ(shippedSlide.AnimationXPositionCurve().Evaluate(0.3f),
                        builtInSlide.AnimationXPositionCurve().Evaluate(0.3f));
    }
}

TEST_F(PageAnimationSettingsTest, ViewsPlayTheTransitionTheSettingsNameElseTheirKindsOwn) {
    const PageAnimationSettings shipped = PageAnimationSettings::FromFile(
        engine::Paths::PackagedAssetsPath() / "settings" / "page-animations.json");
    // The fallback differs on purpose from the expected answer, so this can pass only if the file
    // itself names the view. The two unnamed views below get their fallback back.
    EXPECT_EQ(shipped.TransitionOf("MainMenuPage", PageTransition::OverlayFade),
              PageTransition::ScreenSlide);
    EXPECT_EQ(shipped.TransitionOf("ShortInstructionPage", PageTransition::OverlayFade),
              PageTransition::PageSlide);
    EXPECT_EQ(shipped.TransitionOf("UnnamedBox", PageTransition::OverlayFade),
              PageTransition::OverlayFade);
    EXPECT_EQ(shipped.TransitionOf("UnnamedPage", PageTransition::PageSlide),
              PageTransition::PageSlide);
    // Without the file the menu still slides in from the left.
    const PageAnimationSettings builtIn = PageAnimationSettings::BuiltIn();
    // Goes one way only: whatever the built-in set names must be the same in the file, while the
    // file may name further views.
    for (const auto& [view, transition] : builtIn.Views()) {
        EXPECT_EQ(shipped.TransitionOf(view, PageTransition::OverlayFade), transition) << view;
    }
}

TEST_F(PageAnimationSettingsTest, AbsentFileGivesTheBuiltInSets) {
    // Load accepts an absent file and answers with the built-in sets. The next test uses FromFile,
    // which throws on a file it cannot accept.
    const PageAnimationSettings settings = PageAnimationSettings::Load(_folder / "none.json");
    EXPECT_EQ(settings.OverlayFade().ShowAnimationParameters().Duration(), 0.2f);
}

TEST_F(PageAnimationSettingsTest, DamagedFileFailsNamingTheFileAndTheEntry) {
    const std::string fade =
        R"("overlayFade": {"showAnimationParameters": {"animationStartAlpha": 0, "duration": 0.2,
           "animationEndAlpha": 1}, "hideAnimationParameters": {"animationStartAlpha": 1,
           "duration": 0.2, "animationEndAlpha": 0}})";
    const std::string slide =
        R"({"showAnimationParameters": {"animationStartPosition": [1, 0], "duration": 0.3,
           "animationEndPosition": [0, 0]}, "hideAnimationParameters": {"animationStartPosition":
           [0, 0], "duration": 0.3, "animationEndPosition": [1, 0]}})";
    // Both slides share one text, with pageSlide first. A replacement of the first match therefore
    // lands in pageSlide, which is the entry the expected messages name.
    const std::string good =
        "{" + fade + R"(, "pageSlide": )" + slide + R"(, "screenSlide": )" + slide + "}";
    // The untouched text has to load, so that a row's failure can only come from the one change
    // made to it.
    ASSERT_NO_THROW(PageAnimationSettings::FromFile(Write(good)));

    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        // If the text to replace is not found, find returns npos and replace throws
        // std::out_of_range. A row that no longer matches thus fails the test instead of silently
        // checking the good text.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Row {
        std::string text;
        std::string expected;
    };
    // A syntax error is reported by line, the other rows by entry or by reason. 1e39 is valid JSON
    // but beyond the range of a float, whose maximum is about 3.4e38. The curve row ends at 0.5
    // instead of 1. The views rows drop the closing brace of the good text and append their own
    // ending.
    const Row rows[] = {
        {"{\"overlayFade\": ", "line 1"},
        {"[]", "expected an object"},
        {replaced(R"(, "screenSlide": )" + slide, ""), "missing \"screenSlide\""},
        {replaced("\"duration\": 0.3", "\"duration\": -1"),
         "pageSlide.showAnimationParameters.duration"},
        {replaced("\"duration\": 0.3", "\"duration\": 1e39"),
         "pageSlide.showAnimationParameters.duration"},
        {replaced("\"animationEndAlpha\": 1", "\"animationEndAlpha\": 1.5"),
         "overlayFade.showAnimationParameters.animationEndAlpha"},
        {replaced("\"animationEndAlpha\": 1", "\"animationEndAlpha\": 0"), "alpha are equal"},
        {replaced("[1, 0], \"duration\"", "[0, 0], \"duration\""), "positions are equal"},
        {replaced("[1, 0], \"duration\"", "[1], \"duration\""), "expected [x, y]"},
        {replaced("\"duration\": 0.3,", R"("duration": 0.3, "animationXPositionCurve":
             [{"time": 0, "value": 0}, {"time": 1, "value": 0.5}],)"),
         "pageSlide.showAnimationParameters.animationXPositionCurve"},
        {good.substr(0, good.size() - 1) + R"(, "views": ["MainMenuPage"]})", "views: expected"},
        {good.substr(0, good.size() - 1) + R"(, "views": {"MainMenuPage": "spin"}})",
         "views.MainMenuPage: expected"},
    };
    for (const Row& row : rows) {
        const std::filesystem::path file = Write(row.text);
        try {
            PageAnimationSettings::FromFile(file);
            // Not fatal, so the remaining rows are still tried after one is wrongly accepted.
            ADD_FAILURE() << "accepted: " << row.text;
        } catch (const std::runtime_error& error) {
            // The message is part of what is tested: it has to carry both the full path and the
            // row's expected words. An exception of another type is not caught here and fails the
            // test.
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(row.expected), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace catalogue::testing
