// Drawing the world through its camera.

#include "samples/world/WorldView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace samples {
namespace {

using engine::Vector2;

// Puts a world camera at (10, 5) with a view width of 10 behind a full-screen view of 1080 x 1920,
// so one world unit spans 1080 / 10 = 108 pixels. The expected positions in the tests follow from
// that scale.
class WorldViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Canvas::SetScreenSize({1080.0f, 1920.0f});
        camera = &scene.CreateObject("camera");
        camera->Transform().SetPosition({10.0f, 5.0f});
        camera->AddComponent<WorldCamera>()->viewWidth = 10.0f;
        engine::GameObject& canvas = scene.CreateObject("screen");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& holder = scene.CreateObject("view", &canvas);
        // The view fills the canvas, which puts its centre at (540, 960).
        engine::Stretch(holder.Transform());
        view = holder.AddComponent<WorldView>();
    }
    // A 1 x 1 white box in the world at `at`.
    engine::GameObject& Box(Vector2 at) {
        engine::GameObject& box = scene.CreateObject("box");
        box.Transform().SetSizeDelta({1.0f, 1.0f});
        box.Transform().SetPosition(at);
        box.AddComponent<engine::Image>();
        return box;
    }
    // Vertices beyond the sky's bands.
    std::size_t WorldVertices() {
        // Draws first and subtracts the sky afterwards. A test must call SkyVertices() before it
        // adds pictures, or the first measurement would count them as sky and the difference would
        // be 0.
        engine::DrawList list;
        view->Draw(list, 1.0f);
        return list.Vertices().size() - SkyVertices();
    }
    std::size_t SkyVertices() {
        // Zero means not measured yet; the first count is kept for the rest of the test.
        if (_sky == 0) {
            engine::DrawList list;
            view->Draw(list, 1.0f);
            _sky = list.Vertices().size();
        }
        return _sky;
    }

    engine::Scene scene;
    engine::GameObject* camera = nullptr;
    WorldView* view = nullptr;

private:
    std::size_t _sky = 0;
};

TEST_F(WorldViewTest, TheCameraSitsAtTheCentreAndTheViewWidthFitsAcross) {
    EXPECT_EQ(view->WorldToView({10.0f, 5.0f}), Vector2(540.0f, 960.0f));
    // One unit right and one down: 540 + 108 = 648 and 960 - 108 = 852, so y grows upwards in both
    // spaces.
    EXPECT_EQ(view->WorldToView({11.0f, 4.0f}), Vector2(648.0f, 852.0f));
    const engine::Rect visible = view->VisibleWorld();
    EXPECT_FLOAT_EQ(visible.x, 5.0f);
    EXPECT_FLOAT_EQ(visible.width, 10.0f);
    EXPECT_NEAR(visible.height, 1920.0f / 108.0f, 1e-3f);
}

TEST_F(WorldViewTest, WorldPicturesAreMappedAndOnlyVisibleOnesDrawn) {
    SkyVertices();
    Box({10.0f, 5.0f});
    // One box is one quad of four vertices.
    EXPECT_EQ(WorldVertices(), 4u);
    engine::DrawList list;
    view->Draw(list, 1.0f);
    float lowest = 1e9f;
    float highest = -1e9f;
    // The sky's vertices come first in the list, so skipping them leaves the box alone.
    for (std::size_t i = SkyVertices(); i < list.Vertices().size(); ++i) {
        lowest = std::min(lowest, list.Vertices()[i].position.x);
        highest = std::max(highest, list.Vertices()[i].position.x);
    }
    // The box spans x 9.5 to 10.5, half a unit or 54 pixels to each side of 540.
    EXPECT_FLOAT_EQ(lowest, 486.0f);
    EXPECT_FLOAT_EQ(highest, 594.0f);

    // The visible range ends at x = 15.
    Box({40.0f, 5.0f});
    EXPECT_EQ(WorldVertices(), 4u) << "far outside the view";
    engine::GameObject& hidden = Box({11.0f, 5.0f});
    hidden.SetActive(false);
    EXPECT_EQ(WorldVertices(), 4u);
    scene.CreateObject("label").AddComponent<engine::Text>()->SetText("not in the world");
    EXPECT_EQ(WorldVertices(), 4u) << "text is not drawn in the world";
}

TEST_F(WorldViewTest, CanvasesAreNotWorldContent) {
    SkyVertices();
    engine::GameObject& hud = scene.CreateObject("hud");
    hud.AddComponent<engine::Canvas>();
    engine::GameObject& panel = scene.CreateObject("panel", &hud);
    panel.AddComponent<engine::Image>();
    EXPECT_EQ(WorldVertices(), 0u);
}

}  // namespace
}  // namespace samples
