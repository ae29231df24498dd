// The renderer draws only what changed since the last frame; whatever changes, the picture must be
// the one a renderer drawing the same frame from nothing gives, pixel for pixel.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SpriteFactory.h"
#include "tests/engine/render/RendererTestSupport.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

constexpr Vector2 Design{400, 800};
// Gives an output of 200x400 pixels. Design y points up and output rows count down.
constexpr float Scale = 0.5f;

// What one frame shows; each case changes some of it between two frames.
struct Scene {
    Vector2 square{40, 40};
    bool squareShown = true;
    Color squareColor{0.9f, 0.2f, 0.2f, 1.0f};
    std::string label = "Hello there";
    Vector2 picture{60, 300};
    float pictureTurn = 0.0f;  // degrees
    bool translucentOnTop = false;
    float scrolled = 0.0f;  // content inside the clipped panel
    float fill = 0.3f;
};

// One set serves all frames of a test, so successive draw lists refer to the same texture objects
// and differ only where the scene does.
struct Resources {
    std::shared_ptr<Texture> photo =
        test::TwoRowTexture(64, 36, {30, 90, 200, 255}, {240, 200, 40, 255});
    std::shared_ptr<Sprite> rounded = SpriteFactory::RoundedRect(12);
    std::shared_ptr<Sprite> ring = SpriteFactory::Circle(40);
};

void AddTurnedQuad(DrawList& list, Rect rect, float degrees, Color color,
                   std::shared_ptr<Texture> texture) {
    // The corners are laid out around the origin, then turned and moved to the rectangle's centre,
    // so the quad turns about its middle. Unturned, they run bottom left, top left, top right,
    // bottom right, the order the other quads here use.
    const Affine2 turn = Affine2::Compose(rect.Center(), degrees, {1, 1});
    const Vector2 half = rect.Size() * 0.5f;
    const Vector2 corners[4] = {turn.Apply({-half.x, -half.y}), turn.Apply({-half.x, half.y}),
                                turn.Apply({half.x, half.y}), turn.Apply({half.x, -half.y})};
    list.AddQuad(corners, color, std::move(texture));
}

void AddSliced(DrawList& list, const Sprite& sprite, Rect rect, Color color) {
    // Nine cells, as a sliced image draws them.
    const float border = sprite.Border().left;
    const float size = sprite.Width();
    const float xs[4] = {rect.x, rect.x + border, rect.x + rect.width - border,
                         rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border, rect.y + rect.height - border,
                         rect.y + rect.height};
    const float us[4] = {0, border / size, 1 - border / size, 1};
    // Runs from 1 to 0 because ys rises upwards while texture rows go down. That makes vs[row + 1]
    // the smaller value of a cell, which is why it is the region's origin below and the height is
    // vs[row] - vs[row + 1].
    const float vs[4] = {1, 1 - border / size, border / size, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 corners[4] = {{xs[column], ys[row]},
                                        {xs[column], ys[row + 1]},
                                        {xs[column + 1], ys[row + 1]},
                                        {xs[column + 1], ys[row]}};
            list.AddQuad(
                corners, color, sprite.GetTexture(),
                {us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]});
        }
    }
}

// Draws a pie slice as triangles around one centre vertex. Sine for x and cosine for y make it
// start straight up and grow clockwise; a fill of 0.3 covers 108 degrees.
void AddFan(DrawList& list, Vector2 centre, float radius, float fill, Color color) {
    std::vector<DrawVertex> vertices{{centre, color, {0.5f, 0.5f}}};
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float angle = fill * 6.2831853f * static_cast<float>(i) / steps;
        vertices.push_back(
            {centre + Vector2{std::sin(angle), std::cos(angle)} * radius, color, {0.5f, 0.5f}});
    }
    std::vector<std::uint32_t> indices;
    // Vertex 0 is the centre and 1 to 25 are the rim, so the triangles run from {0, 1, 2} to {0,
    // 24, 25}, 24 in all.
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    list.AddTriangles(vertices.data(), vertices.size(), indices.data(), indices.size());
}

// The result depends on the scene and resources alone, so building the same scene twice gives the
// same list; the comparisons with a fresh renderer rely on that. Entries are in painting order,
// later ones over earlier ones.
DrawList Build(const Scene& scene, const Resources& resources) {
    DrawList list;
    list.AddRect({0, 700, 400, 100}, Color::FromRgb(0x3D5AFE));  // header
    list.AddText({"Title", {.pixelSize = 40.0f}, {20, 735}, Color::White()});
    AddSliced(list, *resources.rounded, {20, 420, 360, 240}, Color::FromRgb(0xFFFFFF));
    AddTurnedQuad(list, {scene.picture.x, scene.picture.y, 200, 112}, scene.pictureTurn,
                  Color::White(), resources.photo);
    list.AddText({scene.label, {.pixelSize = 30.0f}, {40, 450}, Color::FromRgb(0x222222)});
    if (scene.squareShown) {
        list.AddRect({scene.square.x, scene.square.y, 90, 90}, scene.squareColor);
    }
    list.AddRect({60, 60, 140, 60}, Color(0.1f, 0.6f, 0.1f, 0.5f));
    if (scene.translucentOnTop) {
        list.AddRect({50, 50, 100, 100}, Color(0.2f, 0.2f, 0.9f, 0.6f));
    }
    // A scrolled panel: rows move inside a clip that stays.
    list.PushClip({220, 40, 160, 220});
    for (int row = 0; row < 6; ++row) {
        // The clip covers y 40 to 260. Unscrolled, row 4 spans 240 to 280 and is cut in half, and
        // row 5 at 290 is hidden. Scrolled by 23.5, row 4 starts at 263.5 and is gone too, so rows
        // also leave the panel.
        const float y = 40 + static_cast<float>(row) * 50 + scene.scrolled;
        // Each row gets a slightly different blue, so a row left in another's place shows up in
        // the byte comparison.
        list.AddRect({230, y, 140, 40}, Color::FromRgb(0xE0E4F0 - static_cast<unsigned>(row)));
        list.AddText({"Row " + std::to_string(row),
                      {.pixelSize = 24.0f},
                      {240, y + 12},
                      Color::FromRgb(0x333333)});
    }
    list.PopClip();
    AddFan(list, {100, 220}, 40, scene.fill, Color::FromRgb(0x3D5AFE));
    return list;
}

class PartialRedrawTest : public testing::Test {
protected:
    // Fonts are loaded once for the whole suite. The renderers get a plain pointer to them, so
    // each renderer must be gone before the suite is torn down; here they are all local to a test.
    static void SetUpTestSuite() { fonts = FontLibrary::Load().release(); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    void SetUp() override {
        // The listener holds a pointer to this fixture, so TearDown has to remove it, or a later
        // log message would reach a destroyed object.
        errorListener = Log::AddListener([this](LogLevel level, const std::string& message) {
            if (level >= LogLevel::Error) {
                errors.push_back(message);
            }
        });
    }
    void TearDown() override { Log::RemoveListener(errorListener); }

    std::unique_ptr<Renderer> MakeRenderer() const {
        auto renderer = Renderer::CreateOffscreen(Design, Scale);
        renderer->SetFonts(fonts);
        return renderer;
    }
    static void Draw(Renderer& renderer, const DrawList& list) {
        // The background is the same for every frame; another colour would change all the pixels
        // the scene leaves uncovered.
        renderer.BeginFrame(Color::FromRgb(0xF2F3F7));
        renderer.Render(list);
        renderer.Present();
    }
    // Draws `frames` one after another on one renderer, and the last one alone on a fresh one.
    void ExpectSameAsFullRedraw(const std::vector<Scene>& frames) {
        // Must get at least one frame. This renderer lives through all of them, so anything an
        // earlier frame left behind is still in its picture when it is compared.
        auto incremental = MakeRenderer();
        for (const Scene& scene : frames) {
            Draw(*incremental, Build(scene, resources));
        }
        auto full = MakeRenderer();
        Draw(*full, Build(frames.back(), resources));
        const Texture partial = incremental->ReadPixels();
        const Texture whole = full->ReadPixels();
        // Counts differing bytes, not pixels, so one wrong pixel can add up to 4. Both renderers
        // share the design size and scale, so the two buffers are equally long.
        std::size_t different = 0;
        for (std::size_t i = 0; i < partial.Pixels().size(); ++i) {
            different += partial.Pixels()[i] != whole.Pixels()[i] ? 1 : 0;
        }
        EXPECT_EQ(different, 0u) << "stale or missing pixels after a partial redraw";
        // Covers only the last frame drawn, which is the one PartialRedrawChange wants to measure.
        redrawn = incremental->RedrawnPixels();
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    static inline FontLibrary* fonts = nullptr;
    Resources resources;
    std::vector<std::string> errors;
    int errorListener = 0;
    std::size_t redrawn = 0;
};

struct ChangeCase {
    std::string name;
    std::function<void(Scene&)> change;
};

class PartialRedrawChange : public PartialRedrawTest,
                            public testing::WithParamInterface<ChangeCase> {};

TEST_P(PartialRedrawChange, EqualsAFullRedrawAndRedrawsLess) {
    Scene first;
    Scene second = first;
    GetParam().change(second);
    ExpectSameAsFullRedraw({first, second});
    // 200 * 400 = 80000 pixels, so a change must redraw at least 1 and fewer than 40000.
    const auto output = static_cast<std::size_t>(Design.x * Scale * Design.y * Scale);
    EXPECT_GT(redrawn, 0u);
    EXPECT_LT(redrawn, output / 2) << "a small change redraws a small part";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PartialRedrawChange,
    testing::Values(
        ChangeCase{"SquareMoves",
                   [](Scene& s) {
                       // Two places change: the new one, and the old one, where whatever lay under
                       // the square has to come back.
                       s.square = {120, 150};
                   }},
        ChangeCase{"SquareMovesByAFractionOfAPixel", [](Scene& s) { s.square.x += 1.3f; }},
        ChangeCase{"SquareHides", [](Scene& s) { s.squareShown = false; }},
        ChangeCase{"SquareChangesTint",
                   [](Scene& s) {
                       // The square also turns from opaque to see-through, so what lies beneath it
                       // must be drawn again before it is blended on top.
                       s.squareColor = {0.2f, 0.2f, 0.2f, 0.7f};
                   }},
        ChangeCase{"LabelChangesText", [](Scene& s) { s.label = "Help"; }},
        ChangeCase{"PictureMoves",
                   [](Scene& s) {
                       s.picture = {90, 330};
                   }},
        ChangeCase{"PictureTurns", [](Scene& s) { s.pictureTurn = 10.0f; }},
        ChangeCase{"TranslucentLayerAppearsOnTop", [](Scene& s) { s.translucentOnTop = true; }},
        ChangeCase{"PanelScrolls", [](Scene& s) { s.scrolled = 23.5f; }},
        ChangeCase{"SpinnerFills", [](Scene& s) { s.fill = 0.8f; }}),
    testsupport::ByName());

TEST_F(PartialRedrawTest, ManyFramesInARowStayExact) {
    std::vector<Scene> frames(1);
    for (int i = 1; i <= 30; ++i) {
        // Each scene starts as a copy of the one before, and every field changed below is set from
        // i alone. The last one, i = 30, is scrolled by 219, has no square and shows the picture
        // turned by 90 degrees.
        Scene scene = frames.back();
        scene.scrolled = static_cast<float>(i) * 7.3f;
        scene.square.x = 40.0f + static_cast<float>(i % 7) * 11.0f;
        scene.squareShown = i % 5 != 0;
        scene.pictureTurn = static_cast<float>(i) * 3.0f;
        scene.label = i % 3 == 0 ? "Hello there" : "Hi";
        frames.push_back(scene);
    }
    ExpectSameAsFullRedraw(frames);
}

// A sliced panel's edge: a strip two texels wide stretched across the screen. While its size
// animates the picture is scaled as it is drawn; a change over part of it must still redraw the
// part.
TEST_F(PartialRedrawTest, StretchedThinStripScaledWhileAnimatingRedrawsInPart) {
    const std::shared_ptr<Sprite> rounded = SpriteFactory::RoundedRect(32);
    std::vector<DrawList> frames;
    const auto frame = [&](float width, Vector2 square) {
        DrawList list;
        list.AddRect({0, 0, 400, 800}, Color::White());
        const Vector2 corners[4] = {{10, 500}, {10, 520}, {10 + width, 520}, {10 + width, 500}};
        // The region is given in fractions of the texture: 2 of 64 texels across and half its
        // height, stretched to as much as 380 design units.
        list.AddQuad(corners, Color::FromRgb(0xEEF1FA), rounded->GetTexture(),
                     {32.0f / 64.0f, 0.0f, 2.0f / 64.0f, 0.5f});
        list.AddRect({square.x, square.y, 20, 20}, Color::FromRgb(0x3D5AFE));
        return list;
    };
    auto incremental = MakeRenderer();
    for (float width : {300.0f, 320.0f, 340.0f, 360.0f, 380.0f}) {
        Draw(*incremental, frame(width, {100, 505}));
    }
    // The strip keeps its last width and only the square moves along it. The strip is unchanged
    // itself, yet its parts under the old and new square must be drawn again.
    Draw(*incremental, frame(380.0f, {200, 505}));
    auto full = MakeRenderer();
    Draw(*full, frame(380.0f, {200, 505}));
    EXPECT_TRUE(incremental->ReadPixels().Pixels() == full->ReadPixels().Pixels())
        << "the strip's part in the redrawn tiles is missing";
}

TEST_F(PartialRedrawTest, AnUnchangedFrameDrawsNothing) {
    auto renderer = MakeRenderer();
    const DrawList list = Build(Scene{}, resources);
    Draw(*renderer, list);
    EXPECT_TRUE(renderer->FrameChanged());
    Draw(*renderer, list);
    EXPECT_FALSE(renderer->FrameChanged());
    EXPECT_EQ(renderer->RedrawnPixels(), 0u);
}

TEST_F(PartialRedrawTest, ChangedPicturePixelsAreRedrawn) {
    auto renderer = MakeRenderer();
    const DrawList list = Build(Scene{}, resources);
    Draw(*renderer, list);
    // The texture object and the draw list stay the same and only the pixels differ, so comparing
    // draw lists alone would miss this change.
    resources.photo->SetPixels(
        64, 36, test::TwoRowTexture(64, 36, {255, 0, 0, 255}, {255, 0, 0, 255})->Pixels());
    Draw(*renderer, list);
    EXPECT_TRUE(renderer->FrameChanged());
    // The picture's middle: design (160, 356) is output (80, 222).
    EXPECT_TRUE(test::Near(test::PixelAt(renderer->ReadPixels(), 80, 222), {255, 0, 0, 255}));
}

TEST_F(PartialRedrawTest, OutlinedAreasAreErasedByTheNextFrame) {
    auto renderer = MakeRenderer();
    renderer->SetShowRedrawnAreas(true);
    Scene scene;
    Draw(*renderer, Build(scene, resources));
    scene.square = {150, 160};
    Draw(*renderer, Build(scene, resources));
    const Texture outlined = renderer->ReadPixels();
    bool anyOutline = false;
    for (std::size_t i = 0; i < outlined.Pixels().size(); i += 4) {
        // Looks for pure magenta, full red and blue without green, which none of the scene's own
        // colours is.
        anyOutline = anyOutline || (outlined.Pixels()[i] == 255 && outlined.Pixels()[i + 1] == 0 &&
                                    outlined.Pixels()[i + 2] == 255);
    }
    EXPECT_TRUE(anyOutline);
    renderer->SetShowRedrawnAreas(false);
    // The scene is the same as in the previous frame, so only the leftover outlines give the
    // renderer something to redraw.
    Draw(*renderer, Build(scene, resources));
    auto full = MakeRenderer();
    Draw(*full, Build(scene, resources));
    EXPECT_EQ(renderer->ReadPixels().Pixels(), full->ReadPixels().Pixels());
}

// SDL's software rasteriser crashed on textured triangles this large; they are split now.
TEST_F(PartialRedrawTest, LargeTurnedPictureAtRenderScaleOneDraws) {
    auto renderer = Renderer::CreateOffscreen({1080, 1920}, 1.0f);
    DrawList list;
    AddTurnedQuad(list, {-100, 200, 1300, 1300}, 5.0f, Color::White(),
                  test::TwoRowTexture(512, 512, {10, 20, 30, 255}, {200, 100, 50, 255}));
    Draw(*renderer, list);
    // Row 700 is design y 1920 - 700 = 1220, well above the quad's centre at 850, so the upper
    // colour is expected even with the 5 degree turn.
    EXPECT_TRUE(test::Near(test::PixelAt(renderer->ReadPixels(), 540, 700), {10, 20, 30, 255}));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
