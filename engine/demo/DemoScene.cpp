/*
 * Puts one Canvas object at the root and hangs flat children under it: panels placed by rectangles
 * measured from the lower left corner, and a title anchored to the top edge. The screen size is
 * read once while building, so the panel positions are fixed numbers from then on.
 */
#include "engine/demo/DemoScene.h"

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
class Spinner final : public Component {
protected:
    // Multiplying by the frame time keeps the turning speed the same at any frame rate. This is
    // the scaled time, so the square stands still at time scale 0.
    void Update() override { Transform().Rotate(-90.0f * Time::DeltaTime()); }
};

// A soft diagonal gradient, so the picture path (texture upload, uv, tint) is visible.
std::shared_ptr<Sprite> GradientSprite() {
    constexpr int size = 64;
    std::vector<std::uint8_t> pixels(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* pixel = &pixels[(y * size + x) * 4];
            // Both ramps stay within a byte: red ends at 40 + 63 * 3 = 229 and green at 90 + 63 *
            // 2 = 216. Steeper factors could wrap round and leave a hard edge in the gradient.
            pixel[0] = static_cast<std::uint8_t>(40 + x * 3);
            pixel[1] = static_cast<std::uint8_t>(90 + y * 2);
            pixel[2] = 220;
            pixel[3] = 255;
        }
    }
    return Sprite::Create(Texture::Create(size, size, std::move(pixels), "demo-gradient"));
}

GameObject& AddPanel(Scene& scene, GameObject& parent, const char* name, Rect rect, Color color) {
    GameObject& panel = scene.CreateObject(name, &parent);
    RectTransform& transform = panel.Transform();
    transform.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    transform.SetPivot({0.5f, 0.5f});
    transform.SetSizeDelta({rect.width, rect.height});
    // The pivot is the middle of the panel, so the position is the rectangle's centre: x 80 with
    // width 420 gives 290. The centred pivot also makes the spinner turn about its own middle.
    transform.SetAnchoredPosition({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
    panel.AddComponent<Image>()->SetColor(color);
    return panel;
}
}  // namespace

void BuildDemoScene(Scene& scene) {
    GameObject& root = scene.CreateObject("Demo");
    root.AddComponent<Canvas>();
    const Vector2 screen = Canvas::ScreenSize();

    AddPanel(scene, root, "Header", {0, screen.y - 260, screen.x, 260}, Color::FromRgb(0x3949AB));
    AddPanel(scene, root, "Left", {80, screen.y - 900, 420, 500}, Color::FromRgb(0xE53935));
    AddPanel(scene, root, "Right", {580, screen.y - 900, 420, 500}, Color::FromRgb(0x43A047, 0.8f));
    GameObject& picture =
        AddPanel(scene, root, "Picture", {240, screen.y - 1500, 600, 600}, Color::White());
    picture.GetComponent<Image>()->SetSprite(GradientSprite());
    AddPanel(scene, root, "Spinner", {440, 120, 200, 200}, Color::FromRgb(0xFB8C00))
        .AddComponent<Spinner>();

    GameObject& label = scene.CreateObject("Title", &root);
    // The anchors span the full width of the top edge, so the size delta below is relative in x
    // (parent width less 80) and absolute in y (260, the header panel's height).
    label.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    label.Transform().SetPivot({0.5f, 1.0f});
    label.Transform().SetSizeDelta({-80.0f, 260.0f});
    Text* text = label.AddComponent<Text>();
    text->SetText("Engine demo: <b>panels</b>, a picture and <i>text</i>");
    text->SetFontSize(52.0f);
    text->SetColor(Color::White());
    text->SetAlignment(TextAnchor::MiddleCenter);
}

}  // namespace engine
