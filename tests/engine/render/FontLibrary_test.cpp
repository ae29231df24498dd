/*
 * Checks loading, measuring and drawing with real fonts. The measuring and drawing tests share one
 * library loaded for the whole suite, while the load tests make their own attempts with an empty
 * or absent folder. The drawing test ties the parts together: it renders a run offscreen, then
 * uses the library's own width and metrics to work out where its pixels may lie.
 */
#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "tests/engine/render/RendererTestSupport.h"

namespace engine {
namespace {

class FontLibraryTest : public testing::Test {
protected:
    // Fonts are loaded once, not for each test. release() hands ownership to the raw pointer,
    // which the suite's teardown deletes.
    static void SetUpTestSuite() { fonts = FontLibrary::Load().release(); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    static FontLibrary* fonts;
};
FontLibrary* FontLibraryTest::fonts = nullptr;

TEST_F(FontLibraryTest, BoldIsWiderAndWidthFollowsSize) {
    const FontStyle regular{40.0f, FontWeight::Regular, FontSlant::Upright};
    const FontStyle bold{40.0f, FontWeight::Bold, FontSlant::Upright};
    const float width = fonts->MeasureWidth("Minecraft addons", regular);
    EXPECT_GT(width, 200.0f);
    EXPECT_GT(fonts->MeasureWidth("Minecraft addons", bold), width * 1.05f);
    // Twice the size should give about twice the width. The 3 percent margin leaves room for glyph
    // widths that do not scale exactly.
    EXPECT_NEAR(fonts->MeasureWidth("Minecraft addons", {80.0f}), 2.0f * width, 0.03f * width);
    EXPECT_EQ(fonts->MeasureWidth("", regular), 0.0f);
    // A view into a longer string measures only its own characters.
    const std::string text = "abc def";
    // A string_view has no terminator at its end, so code that read on to one would measure "abc
    // def" here.
    EXPECT_FLOAT_EQ(fonts->MeasureWidth(std::string_view(text).substr(0, 3), regular),
                    fonts->MeasureWidth("abc", regular));
}

TEST_F(FontLibraryTest, MetricsComeFromTheFont) {
    const LineMetrics metrics = fonts->Metrics({40.0f});
    EXPECT_GT(metrics.ascent, 25.0f);
    EXPECT_LT(metrics.ascent, 40.0f);
    EXPECT_GT(metrics.descent, 5.0f);
    // The line height may exceed ascent plus descent, as a font can ask for a gap between lines.
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent);
}

TEST(FontLibraryLoad, MissingFontsNameTheFile) {
    const auto empty = std::filesystem::temp_directory_path() / "font_library_test_no_fonts";
    std::filesystem::create_directories(empty);
    try {
        FontLibrary::Load(empty);
        // Records the failure without leaving the test, so the folder is still removed below.
        ADD_FAILURE() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("DejaVuSans.ttf"), std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(empty);
}

TEST(FontLibraryLoad, EnvironmentOverridesTheFolder) {
    const char* previous = std::getenv("CATALOGUE_FONT_DIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("CATALOGUE_FONT_DIR", "/nonexistent/fonts", 1);
    EXPECT_EQ(FontLibrary::DefaultDirectory(), std::filesystem::path("/nonexistent/fonts"));
    EXPECT_THROW(FontLibrary::Load(), std::runtime_error);
    // Puts the variable back for later tests. One that was unset is removed again, since an empty
    // value is not the same as none.
    if (saved) {
        setenv("CATALOGUE_FONT_DIR", saved->c_str(), 1);
    } else {
        unsetenv("CATALOGUE_FONT_DIR");
    }
}

// Red text on white at half render scale: coloured pixels only inside the run's box.
TEST_F(FontLibraryTest, TextRunDrawsTintedInsideItsBox) {
    auto renderer = Renderer::CreateOffscreen({400, 200}, 0.5f);
    renderer->SetFonts(fonts);
    const FontStyle style{40.0f, FontWeight::Bold, FontSlant::Upright};
    const Vector2 origin{40.0f, 80.0f};
    DrawList list;
    list.AddText({"Hello", style, origin, Color(1, 0, 0)});
    renderer->BeginFrame(Color::White());
    renderer->Render(list);
    const Texture frame = renderer->ReadPixels();

    const float width = fonts->MeasureWidth("Hello", style);
    const LineMetrics metrics = fonts->Metrics(style);
    // The box in output pixels (y down), with a pixel of slack for rounding.
    const float left = origin.x * 0.5f - 2.0f;
    const float right = (origin.x + width) * 0.5f + 2.0f;
    // Drawing coordinates have y up and the picture has y down, so y is flipped before scaling:
    // the baseline at 80 lands on row (200 - 80) * 0.5 = 60. The ascent lies above it, on smaller
    // rows.
    const float top = (200.0f - origin.y - metrics.ascent) * 0.5f - 2.0f;
    const float bottom = (200.0f - origin.y + metrics.descent) * 0.5f + 2.0f;
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const test::Rgba pixel = test::PixelAt(frame, x, y);
            // Red text on white lowers green but keeps red full, even on soft edges: a
            // half-covered pixel is about (255, 128, 128). Green therefore tells text from
            // background, and red checks the tint.
            if (pixel[1] > 200) {
                continue;  // background
            }
            if (x >= left && x <= right && y >= top && y <= bottom) {
                ++inside;
                EXPECT_GT(pixel[0], 200) << "text is tinted red, at " << x << "," << y;
            } else {
                ++outside;
            }
        }
    }
    // Without this, a frame with no text at all would pass.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
