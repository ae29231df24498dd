#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/render/RendererTestSupport.h"

namespace engine {
namespace {

class TextDescendersTest : public testing::TestWithParam<float> {
protected:
    static void SetUpTestSuite() { fonts = FontLibrary::Load().release(); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    static FontLibrary* fonts;
};
FontLibrary* TextDescendersTest::fonts = nullptr;

// Two lines of descenders laid out in a box exactly their block's height, its top `offset` design
// pixels below the screen's top, drawn at a render scale with and without a clip to that box (as
// a card's two-line mask does): any pixel that differs is ink the box cut off.
Texture Draw(FontLibrary& fonts, float renderScale, float fontSize, bool clipped, float offset) {
    const Vector2 design{1080.0f, 400.0f};
    auto renderer = Renderer::CreateOffscreen(design, renderScale);
    renderer->SetFonts(&fonts);
    const FontStyle style{fontSize, FontWeight::Regular, FontSlant::Upright};
    const RichText text =
        RichText::Parse("gjpqy gjpqy\ngjpqy gjpqy", style, Color::Black(), Markup::Plain);
    const TextLayout layout(text.Spans(), {.width = 1000.0f, .wordWrap = true}, fonts);
    const Rect box{40.0f, design.y - offset - layout.Height(), 1000.0f, layout.Height()};
    const Vector2 topLeft{box.x, box.y + box.height};
    DrawList list;
    if (clipped) {
        list.PushClip(box);
    }
    for (const PlacedRun& run : layout.Runs()) {
        list.AddText({run.utf8, run.style, topLeft + run.baselineOrigin, Color::Black(),
                      run.lineAbove, run.lineBelow});
    }
    if (clipped) {
        list.PopClip();
    }
    renderer->BeginFrame(Color::White());
    renderer->Render(list);
    return renderer->ReadPixels();
}

TEST_P(TextDescendersTest, NoInkIsCutByTheLineBoxes) {
    const float scale = GetParam();
    for (const float size : {36.0f, 30.0f, 46.0f, 25.0f}) {
        // Boxes at fractional output positions snap to pixels differently from the baselines.
        for (float offset = 37.0f; offset < 40.0f; offset += 0.37f) {
            const Texture whole = Draw(*fonts, scale, size, false, offset);
            const Texture clipped = Draw(*fonts, scale, size, true, offset);
            ASSERT_EQ(whole.Width(), clipped.Width());
            int ink = 0;
            int cut = 0;
            int lowestCutRow = -1;
            for (int y = 0; y < whole.Height(); ++y) {
                for (int x = 0; x < whole.Width(); ++x) {
                    ink += test::PixelAt(whole, x, y)[0] < 128 ? 1 : 0;
                    if (test::PixelAt(whole, x, y) != test::PixelAt(clipped, x, y)) {
                        ++cut;
                        lowestCutRow = y;
                    }
                }
            }
            ASSERT_GT(ink, 50) << "the text is drawn";
            EXPECT_EQ(cut, 0) << "at render scale " << scale << ", " << size << " px: " << cut
                              << " ink pixels cut, the lowest in row " << lowestCutRow << " offset "
                              << offset;
        }
    }
}

// 0.4796 and 0.5208: the default 518x922 window and a 700x1000 one; 0.37: an odd scale.
INSTANTIATE_TEST_SUITE_P(RenderScales, TextDescendersTest,
                         testing::Values(0.28f, 0.37f, 0.4796f, 0.5f, 0.5208f, 1.0f));

}  // namespace
}  // namespace engine
