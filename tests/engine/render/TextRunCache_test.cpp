/*
 * Checks that rasterised text is reused from frame to frame, first on a bare cache over an SDL
 * software renderer, then through an offscreen Renderer that draws the same list again and again.
 * Both tests count rasterisations, so drawing the right picture while redoing the work still
 * fails. The font library is loaded once and shared by the suite, while each test gets its own
 * surface and renderer.
 */
#include "engine/render/TextRunCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

class TextRunCacheTest : public testing::Test {
protected:
    static void SetUpTestSuite() { fonts = FontLibrary::Load().release(); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    void SetUp() override {
        // The software renderer draws into this surface, so no window is needed. The surface has
        // to stay alive as long as the renderer does.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer goes first because it still refers to the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    static FontLibrary* fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
FontLibrary* TextRunCacheTest::fonts = nullptr;

TEST_F(TextRunCacheTest, TextsOfTheLastFrameAreKeptOverTheBudget) {
    // Each line alone is over the budget: before, each one evicted the others, and every frame
    // rasterised them all again.
    TextRunCache cache(renderer, 1);
    const std::vector<std::string> texts = {"Sky Castle", "Modern Furniture", "Dragon Riders"};
    for (std::uint64_t frame = 1; frame <= 3; ++frame) {
        // The sweep is given the previous frame's number, so runs last used there survive until
        // this frame asks for them.
        cache.Sweep(frame - 1);
        for (const std::string& text : texts) {
            ASSERT_NE(cache.Get(*fonts, text, FontWeight::Bold, FontSlant::Upright, 23, frame),
                      nullptr);
        }
        // The count stays at 3 in frames 2 and 3: each text was rasterised once, in frame 1.
        EXPECT_EQ(cache.Rasterisations(), texts.size()) << "frame " << frame;
    }
    // Once no frame shows them, the budget holds again.
    cache.Sweep(5);
    // The texts were last asked for in frame 3, so by the sweep for frame 5 their use is too old
    // to protect them.
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(TextRunCacheTest, AnUnchangedLongNameIsRasterisedOnlyInTheFirstFrame) {
    auto output = Renderer::CreateOffscreen({540, 960}, 0.5f);
    output->SetFonts(fonts);
    const FontStyle style{46.0f, FontWeight::Bold, FontSlant::Upright};
    const RichText name =
        RichText::Parse(std::string(200'000, 'W'), style, Color::Black(), Markup::Plain);
    const TextLayout layout(name.Spans(), {.width = 480.0f, .wordWrap = false}, *fonts);
    DrawList list;
    for (const PlacedRun& run : layout.Runs()) {
        list.AddText(
            {run.utf8, run.style, Vector2{30.0f, 500.0f} + run.baselineOrigin, Color::Black()});
    }
    list.AddText({"A floating fortress", {30.0f}, {30.0f, 440.0f}, Color::Black()});
    output->BeginFrame(Color::White());
    output->Render(list);
    // The first frame sets the baseline, as the number of runs depends on the layout. Requiring at
    // least one keeps the final comparison from passing with nothing drawn.
    const std::uint64_t first = output->TextRasterisations();
    EXPECT_GE(first, 1u);
    for (int frame = 0; frame < 20; ++frame) {
        output->BeginFrame(Color::White());
        output->Render(list);
    }
    EXPECT_EQ(output->TextRasterisations(), first);
}

}  // namespace
}  // namespace engine
