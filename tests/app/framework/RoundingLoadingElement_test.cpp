/*
 * Runs two spinner components frame by frame and reads the ring image's rotation and fill. The
 * plain spinner moves its fill to the progress it is told, while the static one swings its fill by
 * itself. MakeSpinner must come first in a test, as it creates the image that the checks read.
 */
#include "app/framework/RoundingLoadingElement.h"

#include <gtest/gtest.h>

#include "app/framework/StaticRoundingLoadingElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/pages/FrameFixture.h"

namespace catalogue {
namespace {

// A spinner whose ring image sits on a child object; fill animations last 0.5 s = 4 frames.
class RoundingLoadingElementTest : public testing::FrameFixture {
protected:
    template <class Element>
    Element& MakeSpinner() {
        engine::GameObject& object = scene.CreateObject("spinner");
        engine::GameObject& ring = scene.CreateObject("ring", &object);
        image = ring.AddComponent<engine::Image>();
        image->SetType(engine::ImageType::Filled);
        // The element gets its image only after AddComponent returns, but before any frame runs.
        auto* element = object.AddComponent<Element>();
        element->image = image;
        return *element;
    }

    engine::Image* image = nullptr;
};

TEST_F(RoundingLoadingElementTest, TurnsAFixedAngleEveryFrameWhateverTheClock) {
    MakeSpinner<RoundingLoadingElement>();
    Frames(3);
    // One unit of rotation per frame: 3 after three frames, then 5 after two more with the time
    // scale at 0.
    EXPECT_FLOAT_EQ(image->Transform().LocalRotation(), 3.0f);
    engine::Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(image->Transform().LocalRotation(), 5.0f);
}

TEST_F(RoundingLoadingElementTest, StartsAtTheMinimumAndAnimatesProgressNotBelowIt) {
    RoundingLoadingElement& spinner = MakeSpinner<RoundingLoadingElement>();
    Frames(1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.05f);

    spinner.UpdateProgress(0.45f);
    // Two of the four frames cover half the distance: 0.05 + (0.45 - 0.05) / 2 = 0.25.
    Frames(2);
    EXPECT_NEAR(image->FillAmount(), 0.25f, 1e-4f);  // linear, half way
    Frames(2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.45f);

    spinner.UpdateProgress(0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.05f);
}

TEST_F(RoundingLoadingElementTest, BaseStateEndsARunningProgressAnimation) {
    RoundingLoadingElement& spinner = MakeSpinner<RoundingLoadingElement>();
    Frames(1);
    spinner.UpdateProgress(1.0f);
    Frames(2);
    spinner.ToBaseState();
    // Long enough for the animation towards 1.0 to have finished, had the reset left it running.
    Frames(4);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.05f);
}

TEST_F(RoundingLoadingElementTest, StaticSpinnerSwingsBetweenMinimumAndMaximumForever) {
    StaticRoundingLoadingElement& spinner = MakeSpinner<StaticRoundingLoadingElement>();
    Frames(4);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.8f);
    Frames(4);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.05f);
    // Hidden or reset, it keeps swinging.
    spinner.Object().SetActive(false);
    spinner.ToBaseState();
    Frames(4);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.8f);
    // Twelve frames have run, but the turn stands at 8: the four frames while hidden moved the
    // fill and not the rotation.
    EXPECT_FLOAT_EQ(image->Transform().LocalRotation(), 8.0f);
}

TEST_F(RoundingLoadingElementTest, DestroyedStaticSpinnerStopsAnimating) {
    StaticRoundingLoadingElement& spinner = MakeSpinner<StaticRoundingLoadingElement>();
    Frames(2);
    // The cast names the component, not its object, as the thing to destroy, so the ring image on
    // the child can still be read.
    scene.Destroy(static_cast<engine::Component&>(spinner));
    Frames(1);
    const float fill = image->FillAmount();
    Frames(2);
    EXPECT_FLOAT_EQ(image->FillAmount(), fill);
}

}  // namespace
}  // namespace catalogue
