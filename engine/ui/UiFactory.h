#pragma once
// Builds the common widget trees in code with one consistent modern look (rounded shapes, calm
// colours, readable type), so screens and templates read as a list of parts. Main thread only.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Button;
class Dropdown;
class Image;
class ScrollRect;
class Slider;
class Text;
class Toggle;

struct UiTheme {
    Color background = Color::FromRgb(0xF2F3F7);
    Color surface = Color::FromRgb(0xFFFFFF);
    Color primary = Color::FromRgb(0x3D5AFE);
    Color onPrimary = Color::FromRgb(0xFFFFFF);
    Color text = Color::FromRgb(0x1F2430);
    Color mutedText = Color::FromRgb(0x6B7280);
    Color track = Color::FromRgb(0xD6D9E0);
    float cornerRadius = 28.0f;
    float bodySize = 40.0f;
    float titleSize = 56.0f;

    static const UiTheme& Default();
};

// Rectangle placement relative to the parent's top-left corner, y measured downwards, the way a
// layout is usually drawn on paper.
void PlaceTopLeft(RectTransform& rect, float left, float top, float width, float height);
// Stretched over the parent with margins.
void Stretch(RectTransform& rect, float left = 0.0f, float bottom = 0.0f, float right = 0.0f,
             float top = 0.0f);

class UiFactory {
public:
    explicit UiFactory(Scene& scene, const UiTheme& theme = UiTheme::Default())
        : _scene(scene), _theme(theme) {}

    const UiTheme& Theme() const { return _theme; }

    GameObject& Object(GameObject& parent, std::string name);
    // A plain or rounded panel.
    Image& Panel(GameObject& parent, std::string name, Color color, float cornerRadius = 0.0f);
    Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Color color,
                TextAnchor alignment = TextAnchor::MiddleLeft,
                FontWeight weight = FontWeight::Regular);
    // Rounded filled button with a centred caption; the caption is the child named "Caption".
    Button& FilledButton(GameObject& parent, std::string name, std::string caption);
    // Rounded button in a light tint of the primary colour, for secondary actions.
    Button& TonalButton(GameObject& parent, std::string name, std::string caption);
    // Track-and-knob switch.
    Toggle& Switch(GameObject& parent, std::string name);
    Slider& HorizontalSlider(GameObject& parent, std::string name);
    Dropdown& DropdownBox(GameObject& parent, std::string name, std::vector<std::string> options,
                          std::string placeholder);
    // A circle with a radial fill, for spinners and progress.
    Image& RadialProgress(GameObject& parent, std::string name, float diameter, Color color);
    // Vertical scroll view whose content stacks its children (spacing in pixels) and grows with
    // them. Children go under `ScrollRect::Content()`.
    ScrollRect& VerticalList(GameObject& parent, std::string name, float spacing, float padding);

private:
    Button& RoundedButton(GameObject& parent, std::string name, std::string caption, Color fill,
                          Color textColor);

    Scene& _scene;
    // A copy, so a factory made with a temporary theme stays valid.
    UiTheme _theme;
};

}  // namespace engine
