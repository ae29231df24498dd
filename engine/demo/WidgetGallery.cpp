/*
 * Builds a canvas with a background, a fixed header and a scrolling list under it. Each Add
 * function appends one card to the list through Section and then places its widgets at fixed
 * offsets inside that card. The click and slider callbacks hold references to labels of their own
 * card, so those labels have to live as long as the widgets that update them.
 */
#include "engine/demo/WidgetGallery.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {
// Left inset shared by the card contents and the header title, which keeps them in one column.
constexpr float Margin = 48.0f;

class SpinningFill final : public Component {
protected:
    void Update() override {
        if (Image* image = GetComponent<Image>()) {
            // At 0.4 per second a full round takes 2.5 seconds. Unscaled time keeps the ring
            // moving while the game time is paused.
            const float amount = image->FillAmount() + 0.4f * Time::UnscaledDeltaTime();
            // Subtracting 1 instead of restarting at 0 keeps the overshoot, so the speed stays
            // even: 0.99 + 0.02 becomes 0.01. One subtraction is enough for frames of up to 2.5
            // seconds.
            image->SetFillAmount(amount > 1.0f ? amount - 1.0f : amount);
        }
    }
};

// A rounded card of the list, `height` tall, with a section title.
GameObject& Section(UiFactory& ui, GameObject& list, const std::string& title, float height) {
    Image& card = ui.Panel(list, title, ui.Theme().surface, ui.Theme().cornerRadius);
    // The height is the caller's number and is not derived from the contents, so it has to cover
    // the lowest widget. In the drop-down card that one ends at 256 + 110 = 366 of 400.
    card.Transform().SetSizeDelta({0.0f, height});
    Text& heading = ui.Label(card.Object(), "Title", title, 44.0f, ui.Theme().text,
                             TextAnchor::MiddleLeft, FontWeight::Bold);
    PlaceTopLeft(heading.Transform(), Margin, 24.0f, 800.0f, 64.0f);
    return card.Object();
}

void AddButtons(UiFactory& ui, GameObject& list) {
    GameObject& card = Section(ui, list, "Buttons", 260.0f);
    Text& clicks = ui.Label(card, "Clicks", "Not tapped yet", 36.0f, ui.Theme().mutedText,
                            TextAnchor::MiddleRight);
    PlaceTopLeft(clicks.Transform(), 540.0f, 24.0f, 440.0f, 64.0f);
    Button& primary = ui.FilledButton(card, "Primary", "Continue");
    PlaceTopLeft(primary.Transform(), Margin, 120.0f, 300.0f, 104.0f);
    int count = 0;
    // The counter lives inside the closure: `mutable` lets each click raise the lambda's own copy,
    // and the local variable above stays 0.
    primary.OnClick.Subscribe(
        [&clicks, count]() mutable { clicks.SetText("Tapped " + std::to_string(++count) + "×"); });
    Button& secondary = ui.TonalButton(card, "Secondary", "Later");
    PlaceTopLeft(secondary.Transform(), 372.0f, 120.0f, 260.0f, 104.0f);
    Button& disabled = ui.FilledButton(card, "Disabled", "Locked");
    PlaceTopLeft(disabled.Transform(), 664.0f, 120.0f, 280.0f, 104.0f);
    disabled.SetInteractable(false);
}

void AddSwitches(UiFactory& ui, GameObject& list) {
    GameObject& card = Section(ui, list, "Switches", 300.0f);
    const char* names[] = {"Sound", "Personalised ads"};
    for (int i = 0; i < 2; ++i) {
        // Rows are 88 apart, at 104 and 192. The second ends at 192 + 80 = 272, inside the card's
        // 300, and a third row would need a taller card.
        const float top = 104.0f + i * 88.0f;
        Text& label = ui.Label(card, names[i], names[i], ui.Theme().bodySize, ui.Theme().text);
        PlaceTopLeft(label.Transform(), Margin, top, 600.0f, 80.0f);
        Toggle& toggle = ui.Switch(card, std::string(names[i]) + " switch");
        // The switch is 64 tall in a row of 80, so 8 more at the top centres it on its label.
        PlaceTopLeft(toggle.Transform(), 840.0f, top + 8.0f, 112.0f, 64.0f);
        toggle.SetIsOn(i == 0, Notify::No);
    }
}

void AddSlider(UiFactory& ui, GameObject& list) {
    GameObject& card = Section(ui, list, "Slider", 220.0f);
    Text& value =
        ui.Label(card, "Value", "Volume 50%", 36.0f, ui.Theme().mutedText, TextAnchor::MiddleRight);
    PlaceTopLeft(value.Transform(), 540.0f, 24.0f, 440.0f, 64.0f);
    Slider& slider = ui.HorizontalSlider(card, "Volume");
    PlaceTopLeft(slider.Transform(), Margin, 120.0f, 888.0f, 64.0f);
    // This is set before the subscription below, so it does not write the label. The label's
    // initial "Volume 50%" has to be kept equal to this value by hand.
    slider.SetValue(0.5f, Notify::No);
    slider.OnValueChanged.Subscribe([&value](float v) {
        // Adding 0.5 before the cast rounds to the nearest percent: 0.678 gives 68, where the bare
        // cast would cut it to 67.
        value.SetText("Volume " + std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%");
    });
}

void AddDropdowns(UiFactory& ui, GameObject& list) {
    GameObject& card = Section(ui, list, "Drop-downs", 400.0f);
    Dropdown& language = ui.DropdownBox(card, "Language", {"English", "Bahasa Indonesia"}, "");
    PlaceTopLeft(language.Transform(), Margin, 120.0f, 888.0f, 110.0f);
    language.SetValue(0, Notify::No);
    Dropdown& empty =
        ui.DropdownBox(card, "Nothing chosen", {"First", "Second", "Third"}, "Choose one…");
    PlaceTopLeft(empty.Transform(), Margin, 256.0f, 888.0f, 110.0f);
    // Index -1 matches none of the three options, which is the state the placeholder text is for.
    empty.SetValue(-1, Notify::No);
}

void AddProgress(UiFactory& ui, GameObject& list) {
    GameObject& card = Section(ui, list, "Progress", 260.0f);
    Image& spinner = ui.RadialProgress(card, "Spinner", 120.0f, ui.Theme().primary);
    PlaceTopLeft(spinner.Transform(), Margin, 112.0f, 120.0f, 120.0f);
    // A starting amount above zero gives a visible arc before SpinningFill first runs. That
    // component looks for the Image on its own object, so it must be added to this one.
    spinner.SetFillAmount(0.3f);
    spinner.Object().AddComponent<SpinningFill>();
    Image& track = ui.Panel(card, "Bar", ui.Theme().track, 12.0f);
    PlaceTopLeft(track.Transform(), 216.0f, 160.0f, 728.0f, 24.0f);
    Image& fill = ui.Panel(track.Object(), "Fill", ui.Theme().primary, 12.0f);
    // The fill is sized by its anchors alone: with a zero size delta it covers 65% of the track,
    // here 0.65 * 728 = 473.2 wide, and follows the track if that is resized.
    fill.Transform().SetAnchors({0.0f, 0.0f}, {0.65f, 1.0f});
    fill.Transform().SetSizeDelta({0.0f, 0.0f});
}

void AddRichText(UiFactory& ui, GameObject& list) {
    GameObject& card = Section(ui, list, "Rich text", 330.0f);
    // The text ends in a tag that is never closed, so the card also shows how the label treats
    // malformed markup.
    Text& body = ui.Label(
        card, "Body",
        "Labels wrap long lines, mix <b>bold</b>, <i>italic</i> and <color=#3D5AFE>colour</color>, "
        "change <size=52>size</size> and carry <link=\"https://example.org\"><color=#3D5AFE>"
        "links</color></link>. Broken <tags stay visible.",
        38.0f, ui.Theme().text, TextAnchor::UpperLeft);
    body.SetWordWrap(true);
    PlaceTopLeft(body.Transform(), Margin, 104.0f, 888.0f, 200.0f);
}
}  // namespace

void BuildWidgetGallery(Scene& scene) {
    UiFactory ui(scene);
    GameObject& root = scene.CreateObject("Widget gallery");
    root.AddComponent<Canvas>();
    Image& background = ui.Panel(root, "Background", ui.Theme().background);
    Stretch(background.Transform());

    Image& header = ui.Panel(root, "Header", ui.Theme().primary);
    header.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header.Transform().SetPivot({0.5f, 1.0f});
    header.Transform().SetSizeDelta({0.0f, 220.0f});
    Text& title = ui.Label(header.Object(), "Title", "Widget gallery", ui.Theme().titleSize,
                           ui.Theme().onPrimary, TextAnchor::MiddleLeft, FontWeight::Bold);
    Stretch(title.Transform(), Margin, 0.0f, Margin, 0.0f);

    ScrollRect& scroll = ui.VerticalList(root, "Sections", 32.0f, 40.0f);
    // The last inset equals the header's height of 220, so the list begins where the header ends.
    // Change the two together.
    Stretch(scroll.Transform(), 0.0f, 0.0f, 0.0f, 220.0f);
    // Cards go under the scroll content and not under the scroll object itself, because the
    // content is the part that moves.
    GameObject& list = scroll.Content()->Object();
    AddButtons(ui, list);
    AddSwitches(ui, list);
    AddSlider(ui, list);
    AddDropdowns(ui, list);
    AddProgress(ui, list);
    AddRichText(ui, list);
}

}  // namespace engine
