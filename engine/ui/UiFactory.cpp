/*
 * Assembles widgets from child objects, images and labels, then hands those parts to the
 * controlling component. The public builders go through Object, Panel and Label, take most colours
 * and text sizes from the factory's theme, and return the main component so the caller can place
 * and wire it. Decorative parts have raycasts turned off, which leaves the widget's root image to
 * receive the pointer. PlaceTopLeft and Stretch turn margins into anchors, pivot and size delta,
 * and also serve code outside the factory.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Built on the first call and shared from then on; each factory copies it.
const UiTheme& UiTheme::Default() {
    static const UiTheme theme;
    return theme;
}

void PlaceTopLeft(RectTransform& rect, float left, float top, float width, float height) {
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({width, height});
    // Anchored positions are y-up, so a distance measured downwards is negated.
    rect.SetAnchoredPosition({left, -top});
}

void Stretch(RectTransform& rect, float left, float bottom, float right, float top) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so margins make it negative. Margins of 36 left and 96 right in a parent 600 wide give
    // a delta of -132 and a centre offset of -30: the rectangle is 468 wide and runs from 36 to
    // 504.
    rect.SetSizeDelta({-(left + right), -(bottom + top)});
    rect.SetAnchoredPosition({(left - right) / 2.0f, (bottom - top) / 2.0f});
}

GameObject& UiFactory::Object(GameObject& parent, std::string name) {
    return _scene.CreateObject(std::move(name), &parent);
}

Image& UiFactory::Panel(GameObject& parent, std::string name, Color color, float cornerRadius) {
    Image& image = *Object(parent, std::move(name)).AddComponent<Image>();
    image.SetColor(color);
    // Without a radius the image keeps its default sprite and type, and callers may set their own
    // sprite afterwards, as the knob and the slider handle do. Slicing keeps the corners from
    // being distorted when the panel is resized.
    if (cornerRadius > 0.0f) {
        image.SetSprite(SpriteFactory::RoundedRect(static_cast<int>(cornerRadius)));
        image.SetType(ImageType::Sliced);
    }
    return image;
}

Text& UiFactory::Label(GameObject& parent, std::string name, std::string text, float fontSize,
                       Color color, TextAnchor alignment, FontWeight weight) {
    Text& label = *Object(parent, std::move(name)).AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetFontWeight(weight);
    // Text does not take the pointer, so a tap on a caption reaches the graphic behind it.
    label.SetRaycastTarget(false);
    return label;
}

// The background image is both the button's target graphic and its hit area. The button gets no
// size here; the caption follows whatever size the caller sets, with 24 kept free at the left and
// right.
Button& UiFactory::RoundedButton(GameObject& parent, std::string name, std::string caption,
                                 Color fill, Color textColor) {
    Image& background = Panel(parent, std::move(name), fill, _theme.cornerRadius);
    Button& button = *background.Object().AddComponent<Button>();
    button.SetTargetGraphic(&background);
    Text& label = Label(background.Object(), "Caption", std::move(caption), _theme.bodySize,
                        textColor, TextAnchor::MiddleCenter, FontWeight::Bold);
    Stretch(label.Transform(), 24.0f, 0.0f, 24.0f, 0.0f);
    return button;
}

Button& UiFactory::FilledButton(GameObject& parent, std::string name, std::string caption) {
    return RoundedButton(parent, std::move(name), std::move(caption), _theme.primary,
                         _theme.onPrimary);
}

Button& UiFactory::TonalButton(GameObject& parent, std::string name, std::string caption) {
    return RoundedButton(parent, std::move(name), std::move(caption), Color::FromRgb(0xE3E7FF),
                         _theme.primary);
}

Toggle& UiFactory::Switch(GameObject& parent, std::string name) {
    constexpr float height = 64.0f;
    // A radius of half the height makes the ends of the track full half circles.
    Image& track = Panel(parent, std::move(name), _theme.track, height / 2.0f);
    track.Transform().SetSizeDelta({112.0f, height});
    Toggle& toggle = *track.Object().AddComponent<Toggle>();
    Image& onTrack = Panel(track.Object(), "OnTrack", _theme.primary, height / 2.0f);
    Stretch(onTrack.Transform());
    onTrack.SetRaycastTarget(false);
    // The primary-coloured track serves as the checkmark: it covers the whole grey track and is
    // shown only while the switch is on.
    toggle.SetCheckmark(&onTrack);
    Image& knob = Panel(track.Object(), "Knob", Color::White());
    knob.SetSprite(SpriteFactory::Circle(static_cast<int>(height)));
    knob.SetRaycastTarget(false);
    // The knob is 52 across, 12 less than the track's height, which leaves a gap of 6 above and
    // below when centred. The inset passed to SetKnob is the same 6, so the gap at the ends
    // matches; change the two together.
    knob.Transform().SetSizeDelta({height - 12.0f, height - 12.0f});
    toggle.SetKnob(&knob.Transform(), 6.0f);
    return toggle;
}

Slider& UiFactory::HorizontalSlider(GameObject& parent, std::string name) {
    GameObject& root = Object(parent, std::move(name));
    root.Transform().SetSizeDelta({600.0f, 64.0f});
    // A transparent hit area taller than the track, so the finger need not be exact.
    Image& hitArea = *root.AddComponent<Image>();
    hitArea.SetColor(Color::Clear());
    Slider& slider = *root.AddComponent<Slider>();
    Image& track = Panel(root, "Track", _theme.track, 8.0f);
    track.SetRaycastTarget(false);
    // Margins of 24 above and below leave 16 of the root's 64 height, and the radius of 8 is half
    // of that, so the track has round ends.
    Stretch(track.Transform(), 0.0f, 24.0f, 0.0f, 24.0f);
    Image& fill = Panel(track.Object(), "Fill", _theme.primary, 8.0f);
    fill.SetRaycastTarget(false);
    Stretch(fill.Transform());
    Image& handle = Panel(root, "Handle", Color::White());
    handle.SetSprite(SpriteFactory::Circle(56));
    handle.SetRaycastTarget(false);
    handle.Transform().SetSizeDelta({56.0f, 56.0f});
    Image& handleDot = Panel(handle.Object(), "Dot", _theme.primary);
    handleDot.SetSprite(SpriteFactory::Circle(28));
    handleDot.SetRaycastTarget(false);
    handleDot.Transform().SetSizeDelta({28.0f, 28.0f});
    // The small dot, not the white disc around it, is the target graphic.
    slider.SetTargetGraphic(&handleDot);
    slider.SetFillRect(&fill.Transform());
    slider.SetHandleRect(&handle.Transform());
    return slider;
}

Dropdown& UiFactory::DropdownBox(GameObject& parent, std::string name,
                                 std::vector<std::string> options, std::string placeholder) {
    Image& box = Panel(parent, std::move(name), _theme.background, _theme.cornerRadius);
    box.Transform().SetSizeDelta({600.0f, 110.0f});
    Dropdown& dropdown = *box.Object().AddComponent<Dropdown>();
    dropdown.SetTargetGraphic(&box);
    Text& caption = Label(box.Object(), "Caption", "", _theme.bodySize, _theme.text);
    // The right margin of 96 equals the arrow's width, which keeps the caption's rectangle clear
    // of the arrow. The placeholder has the same rectangle, so either text appears in the same
    // place.
    Stretch(caption.Transform(), 36.0f, 0.0f, 96.0f, 0.0f);
    Text& hint = Label(box.Object(), "Placeholder", std::move(placeholder), _theme.bodySize,
                       _theme.mutedText);
    Stretch(hint.Transform(), 36.0f, 0.0f, 96.0f, 0.0f);
    Text& arrow = Label(box.Object(), "Arrow", "\xE2\x96\xBE", _theme.titleSize, _theme.mutedText,
                        TextAnchor::MiddleCenter);
    // Pinned to the right edge and stretched over the full height: the zero size delta in y means
    // as tall as the box, while x is a plain width of 96.
    arrow.Transform().SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    arrow.Transform().SetPivot({1.0f, 0.5f});
    arrow.Transform().SetSizeDelta({96.0f, 0.0f});
    dropdown.SetCaptionText(&caption);
    dropdown.SetPlaceholder(&hint);
    // Glyphs do not turn: the open list shows the arrow pointing up instead.
    dropdown.OnExpandedChanged.Subscribe([label = WeakRef<Text>(&arrow)](bool expanded) {
        if (Text* shown = label.Get()) {
            shown->SetText(expanded ? "\xE2\x96\xB4" : "\xE2\x96\xBE");
        }
    });
    dropdown.AddOptions(options);
    return dropdown;
}

Image& UiFactory::RadialProgress(GameObject& parent, std::string name, float diameter,
                                 Color color) {
    Image& ring = Panel(parent, std::move(name), color);
    // Both values are cut to whole numbers: a diameter of 100 passes 100 and 12 (from 12.5), while
    // the rectangle below keeps the exact diameter. The fill amount is not set here and is left to
    // the caller.
    ring.SetSprite(SpriteFactory::Ring(static_cast<int>(diameter), static_cast<int>(diameter / 8)));
    ring.SetType(ImageType::Filled);
    ring.SetRaycastTarget(false);
    ring.Transform().SetSizeDelta({diameter, diameter});
    return ring;
}

// The root gets no size here, so the caller has to place it.
ScrollRect& UiFactory::VerticalList(GameObject& parent, std::string name, float spacing,
                                    float padding) {
    GameObject& root = Object(parent, std::move(name));
    // The view catches drags that start between children.
    Image& catcher = *root.AddComponent<Image>();
    catcher.SetColor(Color::Clear());
    ScrollRect& scroll = *root.AddComponent<ScrollRect>();
    GameObject& content = Object(root, "Content");
    RectTransform& contentRect = content.Transform();
    // Anchored along the view's top edge with the pivot at the top: the content is as wide as the
    // view, and when the fitter changes its height the top edge stays put and the list grows
    // downwards.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    VerticalLayoutGroup& column = *content.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({padding, padding, padding, padding});
    column.SetSpacing(spacing);
    // Children keep the heights they were given; the column only stacks them, so a row needs its
    // own height before it takes up space.
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    ContentSizeFitter& fitter = *content.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&contentRect);
    // The content is exactly as wide as the view, so there is nothing to scroll sideways.
    scroll.SetHorizontal(false);
    return scroll;
}

}  // namespace engine
