/*
 * Adds the optional search, category and empty-list parts to an add-on list page that is being
 * built. Each function creates its objects under a parent given by the caller and stores pointers
 * to them in the page's container; reacting to taps and typing is left to the code that reads that
 * container. The search field and the messages start hidden. The chips' row is the one part that
 * takes room of its own, so its function returns a height by which the caller moves the list down.
 */
#include "pages/views/AddonsListSearchBar.h"

#include <algorithm>
#include <string>

#include "app/framework/views/BoxViewParts.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "data/AddonCategory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;

constexpr float ButtonSize = 120.0f;
// The menu button's room at the header's left, and the language row's at its right.
constexpr float LeftRoom = 24.0f + ButtonSize + 24.0f;
// Counted from the header's right edge: a 48 px margin, the language row and a 24 px gap. The
// search button ends where this room begins.
constexpr float RightRoom = 48.0f + LanguageRowWidth + 24.0f;

// Anchoring to a single point makes the size delta the plain size; with anchors apart it would be
// added to the parent's size.
void Place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 pivot,
           engine::Vector2 size, engine::Vector2 position) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

// A lens ring with a handle of dots running to its lower right.
void AddMagnifier(engine::UiFactory& ui, GameObject& button) {
    engine::Image& ring = ui.Panel(button, "Lens", ui.Theme().onPrimary);
    ring.SetSprite(engine::SpriteFactory::Circle(48));
    ring.SetRaycastTarget(false);
    Place(ring.Transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {48.0f, 48.0f}, {-6.0f, 6.0f});
    // The hole is a disc painted on the lens, not an opening, so its fixed colour has to pass for
    // the button's colour around it. A change of the header's colour needs a change here too. 48
    // outside and 32 inside leave a ring 8 px thick.
    engine::Image& hole = ui.Panel(ring.Object(), "Hole", Color::FromRgb(0x5871FE));
    hole.SetSprite(engine::SpriteFactory::Circle(32));
    hole.SetRaycastTarget(false);
    Place(hole.Transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {32.0f, 32.0f}, {0.0f, 0.0f});
    for (int i = 0; i < 4; ++i) {
        engine::Image& dot = ui.Panel(button, "Handle", ui.Theme().onPrimary, 4.0f);
        dot.SetRaycastTarget(false);
        // The 10 px dots are 5 px apart, so they overlap into one unbroken stroke: their centres
        // run from (14, -14) to (29, -29). The first touches the lens, whose edge lies near (11,
        // -11) on that diagonal.
        const float step = 5.0f * static_cast<float>(i);
        Place(dot.Transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 10.0f},
              {14.0f + step, -14.0f - step});
    }
}
}  // namespace

void AddSearchToHeader(engine::UiFactory& ui, GameObject& header,
                       AddonsListPageElementsContainer& view) {
    engine::Image& background = ui.Panel(header, "SearchButton", Color::FromRgb(0xFFFFFF, 0.14f));
    background.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(ButtonSize)));
    Place(background.Transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {ButtonSize, ButtonSize},
          {-RightRoom, 0.0f});
    auto* button = background.Object().AddComponent<engine::Button>();
    button->SetTargetGraphic(&background);
    AddMagnifier(ui, background.Object());
    view.searchButton = button;

    // Over the title, from the menu button to the magnifier.
    engine::Image& panel = ui.Panel(header, "Search", ui.Theme().surface, 36.0f);
    engine::RectTransform& rect = panel.Transform();
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    // The panel is pinned at its left end and stretches with the header. The width taken off
    // covers both rooms, the button and a 24 px gap: on a 1080 px header that is 1080 - 168 -
    // RightRoom - 120 - 24. A wider language row therefore shortens the field and never pushes it
    // under the magnifier.
    rect.SetSizeDelta({-(LeftRoom + RightRoom + ButtonSize + 24.0f), 104.0f});
    rect.SetAnchoredPosition({LeftRoom, 0.0f});
    auto* field = panel.Object().AddComponent<engine::TextField>();
    field->SetTargetGraphic(&panel);
    // A query longer than the field slides inside it; the caret's half width shows at either end.
    constexpr float CaretWidth = 4.0f;
    GameObject& viewport = ui.Object(panel.Object(), "Viewport");
    // The viewport begins 4 px further out than the text, at 28, and the value is inset by the
    // same 4. The text so starts at 32, level with the placeholder, and a caret at either end has
    // room inside the mask for the 2 px that reach beyond the text.
    engine::Stretch(viewport.Transform(), 32.0f - CaretWidth, 0.0f, 32.0f - CaretWidth, 0.0f);
    viewport.AddComponent<engine::RectMask2D>();
    engine::Text& value = ui.Label(viewport, "Value", "", ui.Theme().bodySize, ui.Theme().text,
                                   engine::TextAnchor::MiddleLeft);
    value.SetRaycastTarget(false);
    value.SetWordWrap(false);
    // What is typed shows as typed, markup included.
    value.SetRichText(false);
    engine::Stretch(value.Transform(), CaretWidth, 0.0f, CaretWidth, 0.0f);
    // The caret is a child of the value, so it moves along when a long query slides. Its centre
    // pivot puts the middle of the bar, not its edge, on the position it is given.
    engine::Image& caret = ui.Panel(value.Object(), "Caret", ui.Theme().primary);
    caret.SetRaycastTarget(false);
    Place(caret.Transform(), {0.0f, 0.5f}, {0.5f, 0.5f}, {CaretWidth, ui.Theme().bodySize * 1.25f},
          {0.0f, 0.0f});
    caret.Object().SetActive(false);
    field->caret = &caret;
    engine::Text& placeholder =
        LocalizedLabel(ui, panel.Object(), "Placeholder", "Search add-ons", "Cari add-on",
                       ui.Theme().bodySize, ui.Theme().mutedText, engine::TextAnchor::MiddleLeft);
    placeholder.SetRaycastTarget(false);
    // The placeholder hangs from the panel and not from the viewport, so it needs the full 32 px
    // inset by itself.
    engine::Stretch(placeholder.Transform(), 32.0f, 0.0f, 32.0f, 0.0f);
    field->valueText = &value;
    field->placeholderText = &placeholder;
    // The field lies where the title is, so the container gets both: the hidden panel's field and
    // the title's object. `header` must already hold a child named "Title" for the latter to be
    // found.
    panel.Object().SetActive(false);
    view.searchField = field;
    view.headerTitle = header.Find("Title");
}

// Builds a row that scrolls sideways, with one button for all add-ons and one for each kind, and
// returns the row's height. The row masks and catches drags, while its child "Chips" is the
// content that moves. Call it once for a view: the buttons are appended to categoryChips, so a
// second call would add another set.
float AddCategoryChips(engine::UiFactory& ui, GameObject& safeZone,
                       AddonsListPageElementsContainer& view) {
    constexpr float RowHeight = 120.0f;
    constexpr float ChipHeight = 80.0f;
    constexpr float SidePadding = 40.0f;
    constexpr float ChipSqueeze = 0.8f;
    GameObject& row = ui.Object(safeZone, "Categories");
    engine::RectTransform& rect = row.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, RowHeight});
    rect.SetAnchoredPosition({0.0f, -PageHeaderHeight});
    // Catches drags and wheel turns that start between chips.
    row.AddComponent<engine::Image>()->SetColor(Color::Clear());
    row.AddComponent<engine::RectMask2D>();
    // The chips that do not fit a narrow screen lie further along a row that scrolls sideways;
    // a chip focused or tapped comes fully into view, with the edge of the next one.
    GameObject& chips = ui.Object(row, "Chips");
    engine::RectTransform& chipsRect = chips.Transform();
    // Pinned to the row's left edge at full height; the width of 0 is only a start, as the fitter
    // works it out from the chips.
    chipsRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    chipsRect.SetPivot({0.0f, 0.5f});
    chipsRect.SetSizeDelta({0.0f, 0.0f});
    chipsRect.SetAnchoredPosition({0.0f, 0.0f});
    // Chips shrink alike down to ChipSqueeze of their width to fill the row; only then it
    // scrolls.
    auto* fitter = chips.AddComponent<engine::ContentSizeFitter>();
    // The content is as wide as the chips' minimum widths or the row, whichever is more. Say six
    // chips prefer 1040 in all: padding and gaps add 160, the minimum is 832 + 160 = 992, so on a
    // 1080 px row they shrink to share 920 and nothing scrolls. If they prefer 1240, the minimum
    // is 992 + 160 = 1152 and the row scrolls by 72.
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::MinSize);
    fitter->SetAtLeastParentSize(true);
    auto* scroll = row.AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll->SetContent(&chipsRect);
    scroll->SetRevealsFocus(true, SidePadding);
    auto* layout = chips.AddComponent<engine::HorizontalLayoutGroup>();
    // (120 - 80) / 2 puts 20 px above the chips, which centres them in the row as they keep their
    // own height.
    layout->SetPadding({SidePadding, SidePadding, (RowHeight - ChipHeight) / 2.0f, 0.0f});
    layout->SetSpacing(16.0f);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    // Captures by reference, which is fine as it runs only inside this function.
    const auto addChip = [&](std::string_view kind, std::string_view english,
                             std::string_view indonesian) {
        engine::Image& chip = ui.Panel(chips, std::string(kind) + "Chip", ui.Theme().surface);
        chip.SetSprite(engine::SpriteFactory::RoundedRect(static_cast<int>(ChipHeight / 2.0f)));
        chip.SetType(engine::ImageType::Sliced);
        auto* size = chip.Object().AddComponent<engine::LayoutOverride>();
        // Wide enough for the longer of the two labels.
        const std::size_t longest = std::max(english.size(), indonesian.size());
        const float width = 56.0f + 19.0f * static_cast<float>(longest);
        size->SetPreferredWidth(width);
        size->SetMinWidth(ChipSqueeze * width);
        size->SetPreferredHeight(ChipHeight);
        auto* button = chip.Object().AddComponent<engine::Button>();
        button->SetTargetGraphic(&chip);
        // Shown while the chip is the chosen one; the button tints only its own fill.
        engine::Image& chosen = ui.Panel(chip.Object(), "Chosen", ui.Theme().primary);
        chosen.SetSprite(engine::SpriteFactory::RoundedRect(static_cast<int>(ChipHeight / 2.0f)));
        chosen.SetType(engine::ImageType::Sliced);
        chosen.SetRaycastTarget(false);
        engine::Stretch(chosen.Transform());
        chosen.Object().SetActive(false);
        // Created after the chosen fill, so the text stays readable above it.
        engine::Text& label = LocalizedLabel(ui, chip.Object(), "Label", std::string(english),
                                             std::string(indonesian), 34.0f, ui.Theme().text);
        label.SetRaycastTarget(false);
        label.SetWordWrap(false);
        engine::Stretch(label.Transform());
        view.categoryChips.push_back(button);
    };
    // The chip for all add-ons comes first, so it has index 0 in categoryChips and the kind at
    // index n of Kinds has n + 1. Code that turns an index into a kind depends on this order.
    addChip("All", "All", "Semua");
    for (const AddonCategory::Kind& kind : AddonCategory::Kinds) {
        addChip(kind.name, kind.english, kind.indonesian);
    }
    view.categoryRow = &row;
    return RowHeight;
}

void AddNoFavouritesLine(engine::UiFactory& ui, GameObject& list,
                         AddonsListPageElementsContainer& view) {
    engine::Text& text = LocalizedLabel(
        ui, list, "NoFavourites", "No favourites yet: tap ☆ on an add-on to keep it here.",
        "Belum ada favorit: ketuk ☆ pada add-on untuk menyimpannya di sini.", ui.Theme().bodySize,
        ui.Theme().text, engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    // A child of the list and not of its scrolling content: the message stays in place, 80 px
    // under the list's top, and takes no part in the column's layout.
    Place(text.Transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {900.0f, 200.0f}, {0.0f, -80.0f});
    text.Object().SetActive(false);
    view.noFavourites = &text.Object();
}

// Groups the message and the clear button under one object, so that the page shows or hides both
// through noMatches.
void AddNoMatchesLine(engine::UiFactory& ui, GameObject& list,
                      AddonsListPageElementsContainer& view) {
    GameObject& line = ui.Object(list, "NoMatches");
    engine::RectTransform& rect = line.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // 360 px hold the text from 0 to 160 and the button from 200 to 320, both counted from the
    // top, with 40 px left under it.
    rect.SetSizeDelta({-80.0f, 360.0f});
    rect.SetAnchoredPosition({0.0f, -80.0f});
    engine::Text& text = ui.Label(line, "Text", "", ui.Theme().bodySize, ui.Theme().text,
                                  engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    Place(text.Transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {900.0f, 160.0f}, {0.0f, 0.0f});
    // The label is created empty and without fixed wording, unlike the favourites line; the
    // container gets its TextLocalization so that the text can be set later.
    view.noMatchesText = line.Find("Text")->AddComponent<TextLocalization>();
    engine::Button& clear =
        LocalizedButton(ui, line, "ClearButton", ButtonStyle::Tonal, "Clear", "Hapus");
    Place(clear.Transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {360.0f, 120.0f}, {0.0f, -200.0f});
    view.clearSearchButton = &clear;
    line.SetActive(false);
    view.noMatches = &line;
}

}  // namespace catalogue
