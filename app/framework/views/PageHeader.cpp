/*
 * Builds the top strip of a page in two layers: a coloured fill on the root that reaches the
 * screen's upper edge, and the button, title and language row inside the safe zone. The fill and
 * the free-standing language row hang on the root, so they ask SaveZoneFitter for the safe area
 * themselves instead of inheriting it. The fill has to come before the safe zone among the root's
 * children, or it would be drawn over the header.
 */
#include "app/framework/views/PageHeader.h"

#include "app/framework/LanguageRowMaker.h"
#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/ViewParts.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;

constexpr float ButtonSize = 120.0f;
constexpr float LanguageRowMargin = 48.0f;
// The title ends this far from the header's right end, clear of the language row.
constexpr float TitleRightInset = LanguageRowMargin + LanguageRowWidth + 24.0f;

// The safe area's top right corner as fractions of the screen (1, 1 without a notch).
engine::Vector2 SafeTopRight() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    // Fractions of a screen without a size have no meaning, so the whole screen counts as safe
    // then.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return {1.0f, 1.0f};
    }
    return SaveZoneFitter::SafeAnchors(engine::Screen::SafeArea(), screen,
                                       SaveZoneFitter::StandardBannerHeight)
        .max;
}

void AddIcon(engine::UiFactory& ui, GameObject& button, HeaderButton kind) {
    if (kind == HeaderButton::Back) {
        engine::Text& arrow = ui.Label(button, "Icon", "←", 64.0f, ui.Theme().onPrimary,
                                       engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
        // The icon lets touches through to the button's background; the bars below do the same.
        arrow.SetRaycastTarget(false);
        // The bottom inset of 6 moves the middle of the text area, and the arrow with it, up by 3.
        engine::Stretch(arrow.Transform(), 0.0f, 6.0f, 0.0f, 0.0f);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        engine::Image& bar = ui.Panel(button, "Bar", ui.Theme().onPrimary, 4.0f);
        bar.SetRaycastTarget(false);
        bar.Transform().SetSizeDelta({56.0f, 8.0f});
        // The bars stand at 18, 0 and -18 around the button's centre; being 8 high, they leave
        // gaps of 10.
        bar.Transform().SetAnchoredPosition({0.0f, 18.0f * static_cast<float>(1 - i)});
    }
}
}  // namespace

void AddPageHeaderFill(engine::UiFactory& ui, GameObject& root) {
    engine::Image& fill = ui.Panel(root, "HeaderFill", ui.Theme().primary);
    fill.SetRaycastTarget(false);
    engine::RectTransform& fillRect = fill.Transform();
    // The anchors span the strip above the safe area, and the size delta adds the header's height
    // to it. With a safe top at 0.95 of a 2000 high screen, the fill is 100 plus PageHeaderHeight
    // high, so its lower edge meets that of a header hung from the safe area's top.
    fillRect.SetAnchors({0.0f, SafeTopRight().y}, {1.0f, 1.0f});
    fillRect.SetPivot({0.5f, 1.0f});
    fillRect.SetSizeDelta({0.0f, PageHeaderHeight});
    fillRect.SetAnchoredPosition({0.0f, 0.0f});
}

engine::Button& AddPageHeader(engine::UiFactory& ui, GameObject& safeZone, HeaderButton kind,
                              std::string english, std::string indonesian) {
    GameObject& header = ui.Object(safeZone, "Header");
    engine::RectTransform& rect = header.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, PageHeaderHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});

    engine::Button& button = AddPageHeaderButton(ui, header, kind);

    // Left margin, button and gap: 24 + 120 + 24 = 168. The first 24 repeats the offset in
    // AddPageHeaderButton, so the two change together.
    const float titleLeft = 24.0f + ButtonSize + 24.0f;
    engine::Text& title = LocalizedLabel(
        ui, header, "Title", std::move(english), std::move(indonesian), ui.Theme().titleSize,
        ui.Theme().onPrimary, engine::TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::RectTransform& titleRect = title.Transform();
    // The anchors span the header's width, so the negative size delta below takes titleLeft and
    // TitleRightInset off it. The left pivot makes the x offset place the title's left end.
    titleRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    titleRect.SetPivot({0.0f, 0.5f});
    // Room for two lines: a long add-on name wraps rather than running under the language row.
    titleRect.SetSizeDelta({-(titleLeft + TitleRightInset), PageHeaderHeight});
    titleRect.SetAnchoredPosition({titleLeft, 0.0f});

    GameObject& row = ui.Object(header, "Languages");
    engine::RectTransform& rowRect = row.Transform();
    rowRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rowRect.SetPivot({1.0f, 0.5f});
    rowRect.SetSizeDelta({LanguageRowWidth, LanguageRowHeight});
    rowRect.SetAnchoredPosition({-LanguageRowMargin, 0.0f});
    LanguageRowMaker::Current().FillLanguageRow(row);
    return button;
}

// Places the button at the header's left end, centred in its height, and leaves the click to the
// caller. It needs only a parent rectangle, so it also serves a header built without
// AddPageHeader.
engine::Button& AddPageHeaderButton(engine::UiFactory& ui, GameObject& header, HeaderButton kind) {
    engine::Image& background =
        ui.Panel(header, kind == HeaderButton::Back ? "BackButton" : "MenuButton",
                 Color::FromRgb(0xFFFFFF, 0.14f));
    background.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(ButtonSize)));
    engine::RectTransform& buttonRect = background.Transform();
    buttonRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    buttonRect.SetPivot({0.0f, 0.5f});
    buttonRect.SetSizeDelta({ButtonSize, ButtonSize});
    buttonRect.SetAnchoredPosition({24.0f, 0.0f});
    auto* button = background.Object().AddComponent<engine::Button>();
    // The circle is the graphic that shows the button's states; the icon on top keeps its colour.
    button->SetTargetGraphic(&background);
    AddIcon(ui, background.Object(), kind);
    return *button;
}

// For a view without a header object: puts the row where a header in the safe zone would have it,
// with its right end LanguageRowMargin inside the safe area and its middle half a header height
// below the safe top.
GameObject& AddLanguageRow(engine::UiFactory& ui, GameObject& root) {
    GameObject& row = ui.Object(root, "Languages");
    engine::RectTransform& rowRect = row.Transform();
    const engine::Vector2 corner = SafeTopRight();
    // Both anchors are the same point, so the size delta below is the row's real size.
    rowRect.SetAnchors(corner, corner);
    rowRect.SetPivot({1.0f, 0.5f});
    rowRect.SetSizeDelta({LanguageRowWidth, LanguageRowHeight});
    rowRect.SetAnchoredPosition({-LanguageRowMargin, -PageHeaderHeight / 2.0f});
    LanguageRowMaker::Current().FillLanguageRow(row);
    return row;
}

}  // namespace catalogue
