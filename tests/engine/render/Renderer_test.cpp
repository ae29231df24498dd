/*
 * Draws short lists of shapes and checks single output pixels, both offscreen and in a window. The
 * offscreen fixture keeps one renderer and one list per test, and its Draw runs a frame and reads
 * it back. The window tests first set environment variables that choose SDL's drivers, then check
 * the letterbox, the point mapping and what the window really shows. They skip themselves when no
 * window can be created.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/render/ImageDecoder.h"
#include "tests/engine/render/RendererTestSupport.h"

namespace engine {
namespace {

using test::Near;
using test::PixelAt;
using test::Rgba;

constexpr Rgba WhitePixel{255, 255, 255, 255};
constexpr Rgba RedPixel{255, 0, 0, 255};
constexpr Rgba BluePixel{0, 0, 255, 255};

// Design 200x400 drawn at half scale: output 100x200, one output pixel per 2x2 design pixels.
class RendererTest : public testing::Test {
protected:
    void SetUp() override { renderer = Renderer::CreateOffscreen({200, 400}, 0.5f); }

    // The list is not cleared, so shapes added before an earlier call are drawn again. The pixels
    // are read without presenting the frame.
    Texture Draw() {
        renderer->BeginFrame(Color::White());
        renderer->Render(list);
        return renderer->ReadPixels();
    }

    std::unique_ptr<Renderer> renderer;
    DrawList list;
};

// Design y points up and output rows count down, so design y 0 is the bottom edge of row 199. The
// red square covers columns 0 to 49 and rows 150 to 199; the checks at 49 and 50, and at 150 and
// 149, sit on either side of its edges.
TEST_F(RendererTest, PlacesRectsYUpAtRenderScale) {
    list.AddRect({0, 0, 100, 100}, Color(1, 0, 0));      // bottom-left quarter of the width
    list.AddRect({100, 300, 100, 100}, Color(0, 0, 1));  // top-right
    const Texture frame = Draw();
    ASSERT_EQ(frame.Width(), 100);
    ASSERT_EQ(frame.Height(), 200);
    EXPECT_EQ(PixelAt(frame, 25, 175), RedPixel);
    EXPECT_EQ(PixelAt(frame, 0, 199), RedPixel);
    EXPECT_EQ(PixelAt(frame, 49, 150), RedPixel);
    EXPECT_EQ(PixelAt(frame, 50, 150), WhitePixel);
    EXPECT_EQ(PixelAt(frame, 25, 149), WhitePixel);
    EXPECT_EQ(PixelAt(frame, 75, 25), BluePixel);
    EXPECT_EQ(PixelAt(frame, 75, 175), WhitePixel);
    EXPECT_EQ(PixelAt(frame, 25, 25), WhitePixel);
}

// Half black over white gives about 128. A quarter of red on top gives 0.25 * 255 + 0.75 * 128 =
// 160 in red and 0.75 * 128 = 96 in the others.
TEST_F(RendererTest, BlendsStraightAlpha) {
    list.AddRect({0, 0, 200, 400}, Color(0, 0, 0, 0.5f));
    list.AddRect({0, 0, 100, 400}, Color(1, 0, 0, 0.25f));
    const Texture frame = Draw();
    EXPECT_TRUE(Near(PixelAt(frame, 75, 100), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 25, 100), {160, 96, 96, 255}));
}

TEST_F(RendererTest, ClipsIntersectAndRestore) {
    list.PushClip({0, 0, 100, 400});
    list.PushClip({50, 0, 150, 400});  // leaves design x 50..100 = output 25..50
    list.AddRect({0, 0, 200, 200}, Color(1, 0, 0));
    list.PopClip();
    list.PushClip({500, 500, 10, 10});  // off screen: nothing at all
    // Would cover the upper half, but its clip shares no area with the outer one; the white pixel
    // at (30, 50) shows that it left nothing.
    list.AddRect({0, 200, 200, 200}, Color(1, 0, 0));
    list.PopClip();
    list.PopClip();
    // Both outer clips are popped by now, so the strip must reach both sides of the output.
    list.AddRect({0, 0, 200, 20}, Color(0, 0, 1));  // unclipped again
    const Texture frame = Draw();
    EXPECT_EQ(PixelAt(frame, 20, 150), WhitePixel);
    EXPECT_EQ(PixelAt(frame, 30, 150), RedPixel);
    EXPECT_EQ(PixelAt(frame, 60, 150), WhitePixel);
    EXPECT_EQ(PixelAt(frame, 30, 50), WhitePixel);
    EXPECT_EQ(PixelAt(frame, 1, 198), BluePixel);
    EXPECT_EQ(PixelAt(frame, 98, 198), BluePixel);
}

TEST_F(RendererTest, TexturedQuadIsTintedAndUpright) {
    const auto texture = test::TwoRowTexture(4, 4, RedPixel, WhitePixel);
    const Vector2 corners[4] = {{0, 0}, {0, 400}, {200, 400}, {200, 0}};
    // The tint multiplies each texel: red stays red because it has no green to lose, and white
    // turns yellow. Red in the upper rows shows the picture is not upside down.
    list.AddQuad(corners, Color(1, 1, 0), texture);  // yellow tint
    const Texture frame = Draw();
    EXPECT_TRUE(Near(PixelAt(frame, 50, 10), RedPixel));
    EXPECT_TRUE(Near(PixelAt(frame, 50, 190), {255, 255, 0, 255}));
}

TEST_F(RendererTest, ReuploadsChangedTexturesAndDropsDeadOnes) {
    auto texture = test::TwoRowTexture(2, 2, RedPixel, RedPixel);
    const Vector2 corners[4] = {{0, 0}, {0, 400}, {200, 400}, {200, 0}};
    list.AddQuad(corners, Color::White(), texture);
    EXPECT_TRUE(Near(PixelAt(Draw(), 50, 100), RedPixel));

    const auto blue = test::TwoRowTexture(2, 2, BluePixel, BluePixel);
    // Changes the pixels in place. The list still holds the same texture, so the new contents must
    // replace the cached copy instead of adding a second one.
    texture->SetPixels(2, 2, blue->Pixels());
    EXPECT_TRUE(Near(PixelAt(Draw(), 50, 100), BluePixel));
    EXPECT_EQ(renderer->CachedTextureCount(), 1u);

    // The list and the local pointer both hold the texture, so both must let go before it dies.
    // The cache is expected to drop it at the next BeginFrame.
    list.Clear();
    texture.reset();
    renderer->BeginFrame(Color::White());
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheFrame) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("renderer_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The nested folder does not exist yet; saving has to create it.
    const auto path = folder / "nested" / "shot.png";
    list.AddRect({0, 0, 100, 100}, Color(1, 0, 0));
    renderer->BeginFrame(Color::White());
    renderer->Render(list);
    renderer->SaveScreenshot(path);

    const auto decoded = ImageDecoder::LoadFile(path);
    EXPECT_EQ(decoded->Width(), 100);
    EXPECT_EQ(decoded->Height(), 200);
    EXPECT_EQ(PixelAt(*decoded, 25, 175), RedPixel);
    EXPECT_EQ(PixelAt(*decoded, 75, 25), WhitePixel);

    // A parent that is a file cannot become a folder.
    std::ofstream(folder / "blocker") << "x";
    try {
        // The error must name the path that got in the way, so that the message is useful by
        // itself.
        renderer->SaveScreenshot(folder / "blocker" / "shot.png");
        ADD_FAILURE() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("blocker"), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(folder);
}

// Sets an environment variable for one test.
class ScopedEnvironment {
public:
    // Keeps the name as a bare pointer, so it must outlive the object, as the string literals used
    // here do. The old value is copied, because the pointer getenv returns may not survive the
    // setenv below.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* previous = std::getenv(name)) {
            _previous = previous;
        }
        setenv(name, value, 1);
    }
    // A variable that was not set before is removed again, which differs from leaving it set to an
    // empty text. This also runs when a test is skipped part way.
    ~ScopedEnvironment() {
        if (_previous) {
            setenv(_name, _previous->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    // Empty when the variable did not exist.
    std::optional<std::string> _previous;
};

TEST(RendererWindow, LetterboxesAndMapsWindowPoints) {
    // A display-less window with SDL's software renderer: no GPU driver is loaded.
    const ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
    // The variables must be in place before the renderer starts SDL. Being declared before the
    // renderer, these objects are also destroyed after it.
    const ScopedEnvironment renderDriver("SDL_RENDER_DRIVER", "software");
    const ScopedEnvironment windowSurface("SDL_FRAMEBUFFER_ACCELERATION", "0");
    std::unique_ptr<Renderer> renderer;
    try {
        renderer = Renderer::CreateWindowed({"test", {200, 400}, {400, 400}, nullptr});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    // Window 400x400 shows the design at scale 1 with 100 px bars left and right.
    const Vector2 bottomLeft = renderer->DesignToWindow({0, 0});
    EXPECT_FLOAT_EQ(bottomLeft.x, 100);
    EXPECT_FLOAT_EQ(bottomLeft.y, 400);
    const Vector2 design = renderer->WindowToDesign({300, 100});
    EXPECT_FLOAT_EQ(design.x, 200);
    EXPECT_FLOAT_EQ(design.y, 300);

    DrawList list;
    list.AddRect({-50, 0, 300, 400}, Color(1, 0, 0));  // wider than the design: the bars stay black
    renderer->BeginFrame(Color::White());
    renderer->Render(list);
    const Texture frame = renderer->ReadPixels();
    ASSERT_EQ(frame.Width(), 400);
    EXPECT_EQ(PixelAt(frame, 50, 200), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, 200, 200), RedPixel);
    EXPECT_EQ(PixelAt(frame, 350, 200), (Rgba{0, 0, 0, 255}));
}

// What the window shows after partial redraws is the picture the renderer holds, pixel for pixel:
// presenting sends only the changed areas, and nothing may go missing on the way.
TEST(RendererWindow, ShowsThePictureAfterPartialRedraws) {
    const ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
    const ScopedEnvironment renderDriver("SDL_RENDER_DRIVER", "software");
    const ScopedEnvironment windowSurface("SDL_FRAMEBUFFER_ACCELERATION", "0");
    std::unique_ptr<Renderer> renderer;
    try {
        // The window has the design's size, so there are no bars and one design unit is one pixel.
        renderer = Renderer::CreateWindowed({"test", {200, 400}, {200, 400}, nullptr});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    // Builds a new list for each frame and passes on whether Present had anything to show. The
    // blue strip stays the same in all frames; only the square varies.
    const auto draw = [&](float x, Color color) {
        DrawList list;
        list.AddRect({0, 0, 200, 50}, Color(0, 0, 1));
        list.AddRect({x, 150, 40, 40}, color);
        renderer->BeginFrame(Color::White());
        renderer->Render(list);
        return renderer->Present();
    };
    EXPECT_TRUE(draw(10, Color(1, 0, 0)));
    EXPECT_TRUE(draw(120, Color(0, 0.5f, 0)));
    EXPECT_FALSE(draw(120, Color(0, 0.5f, 0))) << "an unchanged frame presents nothing";
    // Reads what reached the window itself, apart from the picture the renderer keeps.
    SDL_Surface* shown = SDL_GetWindowSurface(renderer->Window());
    ASSERT_NE(shown, nullptr);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(shown->w) * shown->h * 4);
    // The window's pixel format may differ from the renderer's, so the surface is converted to
    // tightly packed RGBA bytes before the two are compared.
    ASSERT_EQ(SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels,
                                shown->pitch, SDL_PIXELFORMAT_RGBA32, pixels.data(), shown->w * 4),
              0);
    const Texture held = renderer->ReadPixels();
    ASSERT_EQ(held.Width(), shown->w);
    ASSERT_EQ(held.Height(), shown->h);
    // Alpha is left out of the comparison; only the colours shown matter.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        ASSERT_EQ(pixels[i], held.Pixels()[i]) << "pixel " << i / 4;
        ASSERT_EQ(pixels[i + 1], held.Pixels()[i + 1]) << "pixel " << i / 4;
        ASSERT_EQ(pixels[i + 2], held.Pixels()[i + 2]) << "pixel " << i / 4;
    }
    // The first square covered columns 10 to 49 and rows 210 to 249, so this pixel was red in the
    // first frame.
    EXPECT_EQ(PixelAt(held, 20, 220), WhitePixel) << "the square's first place was cleared";
    EXPECT_EQ(PixelAt(held, 130, 220), (Rgba{0, 128, 0, 255}));
}

}  // namespace
}  // namespace engine
