/*
 * Builds the object tree of the rating sheet and wraps that in a template. Build makes the overlay
 * root, the dimmed background and a sheet anchored to the screen's foot, then places the handle,
 * texts, stars and buttons at fixed offsets inside a content area. The controls are handed over as
 * pointers in the RatingSheetPageElementsContainer on the root; Build attaches no click handlers.
 * Horizontal positions are worked out for a layout 1080 units wide.
 */
#include "prefs/views/RatingSheetView.h"

#include <string>

#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/BoxViewParts.h"
#include "app/framework/views/ViewParts.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "prefs/RatingSheetPageElementsContainer.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;

// These sizes depend on each other and on the offsets in Build: a lower SheetHeight shrinks the
// content area, while the buttons stay at their fixed distance from its top.
constexpr float SheetHeight = 720.0f;
constexpr float Margin = 64.0f;
constexpr float StarSize = 150.0f;
constexpr float ButtonHeight = 120.0f;
// How far the sheet reaches below the screen's foot, so that only its top corners are rounded.
constexpr float HiddenFoot = 60.0f;

// The strip at the screen's foot that pages leave to the banner advertisement (and the safe area).
float BannerStripHeight() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    // A screen without a size has no strip, and fractions of it would mean nothing.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return 0.0f;
    }
    // The lower anchor is a fraction of the screen's height, so the product turns it back into a
    // length: 0.1 of 1920 gives 192.
    return SaveZoneFitter::SafeAnchors(engine::Screen::SafeArea(), screen,
                                       SaveZoneFitter::StandardBannerHeight)
               .min.y *
           screen.y;
}

engine::Button& StarButton(engine::UiFactory& ui, GameObject& row, int index) {
    // Names count from 1 while index counts from 0, so index 0 makes "Star1".
    GameObject& object = ui.Object(row, "Star" + std::to_string(index + 1));
    // A clear hit area the size of the star's cell.
    object.AddComponent<engine::Image>()->SetColor(Color::Clear());
    auto* button = object.AddComponent<engine::Button>();
    engine::Text& star = ui.Label(object, "Glyph", "★", 128.0f, Color::FromRgb(0xD6D9E0),
                                  engine::TextAnchor::MiddleCenter);
    // The glyph is stretched over the hit area and must let touches through to the button's own
    // image.
    star.SetRaycastTarget(false);
    engine::Stretch(star.Transform());
    return *button;
}

GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "RatingSheet", PageKind::Overlay);
    auto* view = root.AddComponent<RatingSheetPageElementsContainer>();
    view->backgroundButton = &DimmedBackgroundButton(ui, root);

    // The sheet's surface goes on behind the banner down to the screen's foot; its content stays
    // above the banner's strip, like every page's.
    const float strip = BannerStripHeight();
    engine::Image& sheet = ui.Panel(root, "Sheet", ui.Theme().surface, 56.0f);
    engine::RectTransform& rect = sheet.Transform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    // The pivot is at the bottom edge, so the height grows upwards. With a strip of 100 the sheet
    // is 720 + 100 + 60 = 880 high; moved down by 60, it shows 820 above the screen's foot.
    rect.SetSizeDelta({0.0f, SheetHeight + strip + HiddenFoot});
    rect.SetAnchoredPosition({0.0f, -HiddenFoot});
    GameObject& content = ui.Object(sheet.Object(), "Content");
    // The bottom inset takes the hidden foot and the strip off again, so the content keeps the
    // same height for any strip: 720 - 64 - 40 = 616. The buttons end at 460 + 120 = 580, inside
    // it.
    engine::Stretch(content.Transform(), Margin, HiddenFoot + strip + Margin, Margin, 40.0f);

    engine::Image& handle = ui.Panel(content, "Handle", ui.Theme().track, 6.0f);
    // Centred in the content's width of 1080 - 128 = 952: the 120 wide handle starts at 416.
    engine::PlaceTopLeft(handle.Transform(), (1080.0f - 2.0f * Margin - 120.0f) / 2.0f, 0.0f,
                         120.0f, 12.0f);
    engine::Text& title = LocalizedLabel(
        ui, content, "Title", "Enjoying Add-on Catalogue?", "Suka dengan Add-on Catalogue?", 52.0f,
        ui.Theme().text, engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::PlaceTopLeft(title.Transform(), 0.0f, 64.0f, 1080.0f - 2.0f * Margin, 72.0f);
    engine::Text& subtitle =
        LocalizedLabel(ui, content, "Subtitle", "Tap a star to rate the app.",
                       "Ketuk bintang untuk menilai aplikasi ini.", 38.0f, ui.Theme().mutedText);
    engine::PlaceTopLeft(subtitle.Transform(), 0.0f, 150.0f, 1080.0f - 2.0f * Margin, 56.0f);

    GameObject& stars = ui.Object(content, "Stars");
    // The row is 5 x 150 = 750 wide and starts at (952 - 750) / 2 = 101. The 5.0f is written out
    // twice here and has to follow StarCount if that changes.
    engine::PlaceTopLeft(stars.Transform(), (1080.0f - 2.0f * Margin - 5.0f * StarSize) / 2.0f,
                         250.0f, 5.0f * StarSize, StarSize);
    auto* row = stars.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(true);
    for (int i = 0; i < RatingSheetPageElementsContainer::StarCount; ++i) {
        // Slot i holds the star named i + 1, in the order the stars are added to the row.
        view->starButtons[i] = &StarButton(ui, stars, i);
    }

    // Two buttons with a gap of 32 share the width: (952 - 32) / 2 = 460 each. Submit starts at
    // 492 and ends at 952, flush with the content's right edge.
    const float buttonWidth = (1080.0f - 2.0f * Margin - 32.0f) / 2.0f;
    engine::Button& notNow =
        LocalizedButton(ui, content, "NotNowButton", ButtonStyle::Tonal, "Not now", "Nanti saja");
    engine::PlaceTopLeft(notNow.Transform(), 0.0f, 460.0f, buttonWidth, ButtonHeight);
    engine::Button& submit =
        LocalizedButton(ui, content, "SubmitButton", ButtonStyle::Filled, "Submit", "Kirim");
    engine::PlaceTopLeft(submit.Transform(), buttonWidth + 32.0f, 460.0f, buttonWidth,
                         ButtonHeight);
    // No star is chosen in a newly built sheet, so submit starts disabled; enabling it is left to
    // the code that uses the view.
    submit.SetInteractable(false);
    view->notNowButton = &notNow;
    view->submitButton = &submit;
    return root;
}
}  // namespace

engine::ObjectTemplate RatingSheetViewTemplate() {
    // The lambda captures nothing and ignores its second argument, so each run builds a new,
    // separate tree in the given scene.
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
