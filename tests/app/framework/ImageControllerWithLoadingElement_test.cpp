/*
 * Checks how a picture holder sizes its sprite and switches between loading and loaded. The size
 * calculation is tested on its own with a table of sprites against a 640 by 360 box, and then
 * through a real holder whose anchors stretch with its parent. The remaining tests cover the
 * spinner and colour in both states, a null sprite, and turning a texture into a sprite. None of
 * them advances frames, so the changes must take effect within the call.
 */
#include "app/framework/ImageControllerWithLoadingElement.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/pages/FrameFixture.h"
#include "tests/support/CaseNames.h"

namespace catalogue {
namespace {

// An opaque white sprite. Four bytes per pixel: 10 by 10 needs 400 bytes.
std::shared_ptr<engine::Sprite> SpriteOfSize(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4, 255);
    return engine::Sprite::Create(engine::Texture::Create(width, height, std::move(pixels)));
}

// One sprite size and mode with the size expected in the fixed box; the name becomes part of the
// test's name.
struct FitCase {
    const char* name;
    engine::Vector2 sprite;
    AutoSizeMode mode;
    engine::Vector2 expected;
};

class FittedSizeTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedSizeTest, KeepsTheAspectRatioAgainstTheBox) {
    const FitCase& c = GetParam();
    const engine::Vector2 size =
        ImageControllerWithFixedAutoSize::FittedSize(c.sprite, {640, 360}, c.mode);
    EXPECT_FLOAT_EQ(size.x, c.expected.x);
    EXPECT_FLOAT_EQ(size.y, c.expected.y);
}

// Fitting inside takes the smaller of the two scales, covering the larger. For 1000x500 they are
// 0.64 and 0.72, giving 640x320 and 720x360. For 300x600 they are about 2.13 and 0.6, giving
// 180x360 inside and 640x1280 as cover. For 1280x720 both are 0.5, so the box is filled exactly.
INSTANTIATE_TEST_SUITE_P(
    WideAndTall, FittedSizeTest,
    ::testing::Values(FitCase{"WideFitInside", {1000, 500}, AutoSizeMode::FitInside, {640, 320}},
                      FitCase{"WideCover", {1000, 500}, AutoSizeMode::Cover, {720, 360}},
                      FitCase{"TallFitInside", {300, 600}, AutoSizeMode::FitInside, {180, 360}},
                      FitCase{"TallCover", {300, 600}, AutoSizeMode::Cover, {640, 1280}},
                      FitCase{"ExactFitInside", {1280, 720}, AutoSizeMode::FitInside, {640, 360}}),
    testsupport::ByName());

// A picture holder stretched horizontally over a 1000-wide parent, with a spinner child.
class ImageControllerWithLoadingElementTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::GameObject& parent = scene.CreateObject("card");
        parent.Transform().SetSizeDelta({1000, 1000});
        engine::GameObject& object = scene.CreateObject("preview", &parent);
        // The x anchors lie at both edges of the parent, so the stored width is a difference: 640
        // in a parent of 1000 becomes -360. The y anchors coincide, so a height is stored as it
        // is.
        object.Transform().SetAnchors({0, 0.5f}, {1, 0.5f});
        image = object.AddComponent<engine::Image>();
        holder = object.AddComponent<ImageControllerWithLoadingElement>();
        holder->loadingImageColor = engine::Color::FromRgb(0x808080);
        engine::GameObject& spinnerObject = scene.CreateObject("spinner", &object);
        spinner = spinnerObject.AddComponent<StaticRoundingLoadingElement>();
        holder->loadingElement = spinner;
    }

    engine::Image* image = nullptr;
    ImageControllerWithLoadingElement* holder = nullptr;
    StaticRoundingLoadingElement* spinner = nullptr;
};

TEST_F(ImageControllerWithLoadingElementTest, LoadingStateShowsTheSpinnerOverThePlainColour) {
    // Gives the loading state something to clear; on a fresh image the null check below would hold
    // anyway.
    holder->SetSprite(SpriteOfSize(10, 10));
    holder->SetLoadingState();
    EXPECT_TRUE(spinner->Object().ActiveSelf());
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetColor(), engine::Color::FromRgb(0x808080));
}

TEST_F(ImageControllerWithLoadingElementTest,
       SpriteIsFittedWithTheCurrentAnchorsAndHidesTheSpinner) {
    holder->SetLoadingState();
    auto sprite = SpriteOfSize(1000, 500);
    holder->SetSprite(sprite);

    EXPECT_EQ(image->GetSprite(), sprite);
    // The picture must not stay tinted with the loading colour, so the image goes back to white.
    EXPECT_EQ(image->GetColor(), engine::Color::White());
    EXPECT_FALSE(spinner->Object().ActiveSelf());
    EXPECT_EQ(holder->Transform().Size(), (engine::Vector2{640, 320}));
    // Stretched horizontally: the width lives in the size delta against the parent's 1000.
    EXPECT_EQ(holder->Transform().SizeDelta(), (engine::Vector2{-360, 320}));

    // Switches the holder from fitting inside to covering, giving 300x600 the same 640x1280 as in
    // the table. The flag is read when the next sprite is set.
    holder->isMaxValues = true;
    holder->SetSprite(SpriteOfSize(300, 600));
    EXPECT_EQ(holder->Transform().Size(), (engine::Vector2{640, 1280}));
}

TEST_F(ImageControllerWithLoadingElementTest, EmptySpriteLeavesTheSizeAlone) {
    const engine::Vector2 before = holder->Transform().Size();
    // A null sprite has no ratio to fit, so the size stays. It still ends the loading state, or
    // the spinner would turn forever over a picture that never comes.
    holder->SetSprite(nullptr);
    EXPECT_EQ(holder->Transform().Size(), before);
    EXPECT_FALSE(spinner->Object().ActiveSelf());
}

TEST(ImageControllerTest, TextureBecomesASpriteOfTheWholeTexture) {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("icon");
    auto* image = object.AddComponent<engine::Image>();
    auto* controller = object.AddComponent<ImageController>();
    // 4 by 2 pixels at four bytes each make the 32 bytes.
    auto texture = engine::Texture::Create(4, 2, std::vector<std::uint8_t>(32, 255));
    controller->SetTexture(texture);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->GetTexture(), texture);
    EXPECT_EQ(image->GetSprite()->Region(), (engine::Rect{0, 0, 4, 2}));
}

}  // namespace
}  // namespace catalogue
