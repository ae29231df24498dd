/*
 * Builds the side menu as a tree under one overlay root: a scrim that is also a button, and over
 * it the drawer, with the banner at its top and a safe zone that holds the rows and the back
 * button. Later siblings lie over earlier ones, so the scrim comes before the drawer and the
 * banner before the safe zone. Build hands the buttons and the dropdown to
 * MainMenuPageElementsContainer and handles no tap itself; the one subscription makes room for the
 * open instruction list. The pictures come from a cache shared by the menu views.
 */
#include "app/views/MainMenuPageView.h"

#include <map>
#include <string>
#include <vector>

#include "app/MainMenuPageElementsContainer.h"
#include "app/MenuScrim.h"
#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/ViewParts.h"
#include "data/PackagedSprite.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::SystemLanguage;

constexpr float DrawerWidth = 880.0f;
constexpr float BannerHeight = 440.0f;
constexpr float RowHeight = 144.0f;
constexpr float IconSize = 64.0f;
constexpr float RowInset = 48.0f;
// 48 + 64 + 40 = 152: labels start 40 units after the icon. The star of the favourites row fills
// the same icon square, so the rows line up.
constexpr float LabelLeft = RowInset + IconSize + 40.0f;
constexpr float BackButtonSize = 112.0f;

const PackagedSprite& MenuPicture(const std::string& name) {
    // Kept for the whole run: every menu view shows the same pictures.
    static std::map<std::string, PackagedSprite> pictures;
    // The path is built only when a name is first asked for. Map entries do not move when others
    // are added, so the returned reference stays valid.
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        found =
            pictures
                .emplace(name, PackagedSprite(engine::Paths::PackagedAssetsPath() / "menu" / name))
                .first;
    }
    return found->second;
}

Image& Icon(engine::UiFactory& ui, GameObject& parent, const std::string& file, Color tint,
            float size) {
    // The child's name "Icon" is fixed, as AddFavouritesRow looks it up by that name. Icons ignore
    // touches so that a tap on one reaches the row or button it lies on.
    Image& icon = ui.Panel(parent, "Icon", tint);
    icon.SetSprite(MenuPicture(file).Get());
    icon.SetRaycastTarget(false);
    icon.Transform().SetSizeDelta({size, size});
    return icon;
}

// Rows stack in the items' column; hidden rows take no room.
void SizeRow(GameObject& row, float height) {
    row.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(height);
}

void PlaceRowIcon(Image& icon) {
    // Anchor and pivot both sit at the middle of the left edge, so the icon stays vertically
    // centred whatever the row's height and starts 48 units in.
    engine::RectTransform& rect = icon.Transform();
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetAnchoredPosition({RowInset, 0.0f});
}

engine::Text& RowLabel(engine::UiFactory& ui, GameObject& row, const std::string& name,
                       const char* english, const char* indonesian, Color color) {
    engine::Text& label = LocalizedLabel(ui, row, name, english, indonesian, 44.0f, color,
                                         engine::TextAnchor::MiddleLeft);
    label.SetWordWrap(false);
    // The right inset is 48 + 56 = 104, the place of the 56-unit chevron in the instruction row,
    // so a label ends where the chevron begins. In the 880-unit drawer that leaves 880 - 152 - 104
    // = 624 units.
    engine::Stretch(label.Transform(), LabelLeft, 0.0f, RowInset + 56.0f, 0.0f);
    return label;
}

// A full-width row with an icon and a label that reacts to touches.
engine::Button& AddRow(engine::UiFactory& ui, GameObject& items, const char* name,
                       const std::string& icon, const char* english, const char* indonesian) {
    Image& background = ui.Panel(items, name, ui.Theme().surface);
    SizeRow(background.Object(), RowHeight);
    auto* button = background.Object().AddComponent<engine::Button>();
    button->SetTargetGraphic(&background);
    PlaceRowIcon(Icon(ui, background.Object(), icon, ui.Theme().primary, IconSize));
    RowLabel(ui, background.Object(), "Label", english, indonesian, ui.Theme().text);
    return *button;
}

// The row's icon is a star drawn with the font.
engine::Button& AddFavouritesRow(engine::UiFactory& ui, GameObject& items) {
    engine::Button& row =
        AddRow(ui, items, "FavouritesButton", "icon-addons.png", "Favourites", "Favorit");
    // AddRow has just made the child "Icon", so the result of Find is used without a check;
    // renaming that child would break this line. The picture is hidden, not removed, and the star
    // takes its exact place.
    GameObject& icon = *row.Object().Find("Icon");
    icon.SetActive(false);
    engine::Text& star = ui.Label(row.Object(), "Star", "★", IconSize * 0.9f, ui.Theme().primary,
                                  engine::TextAnchor::MiddleCenter);
    star.SetRaycastTarget(false);
    engine::RectTransform& rect = star.Transform();
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({IconSize, IconSize});
    rect.SetAnchoredPosition({RowInset, 0.0f});
    return row;
}

engine::Dropdown& AddInstructionRow(engine::UiFactory& ui, GameObject& items) {
    Image& background = ui.Panel(items, "InstructionDropdown", ui.Theme().surface);
    SizeRow(background.Object(), RowHeight);
    auto* dropdown = background.Object().AddComponent<engine::Dropdown>();
    dropdown->SetTargetGraphic(&background);
    PlaceRowIcon(
        Icon(ui, background.Object(), "icon-instructions.png", ui.Theme().primary, IconSize));
    // Placeholder and caption share one stretch of the row, so they need the same insets and font
    // size, or the text would jump when one takes the other's place.
    engine::Text& placeholder =
        RowLabel(ui, background.Object(), "Placeholder", "Installation guides",
                 "Panduan pemasangan", ui.Theme().text);
    engine::Text& caption = ui.Label(background.Object(), "Caption", "", 44.0f, ui.Theme().text,
                                     engine::TextAnchor::MiddleLeft);
    engine::Stretch(caption.Transform(), LabelLeft, 0.0f, RowInset + 56.0f, 0.0f);
    Image& chevron = Icon(ui, background.Object(), "icon-chevron.png", ui.Theme().mutedText, 56.0f);
    engine::RectTransform& chevronRect = chevron.Transform();
    chevronRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    chevronRect.SetPivot({1.0f, 0.5f});
    chevronRect.SetAnchoredPosition({-RowInset, 0.0f});
    dropdown->SetCaptionText(&caption);
    dropdown->SetPlaceholder(&placeholder);
    dropdown->SetArrow(&chevronRect);
    engine::Dropdown::ListStyle style;
    style.itemHeight = 132.0f;
    style.fontSize = 42.0f;
    style.padding = 20.0f;
    style.cornerRadius = 28.0f;
    style.itemText = ui.Theme().text;
    // Apart from the white drawer it opens over.
    style.background = Color::FromRgb(0xEEF1FA);
    style.selectedItem = Color::FromRgb(0xDDE3F8);
    dropdown->SetListStyle(style);
    // Room under the row for the open list, so the rows below move down instead of being covered.
    GameObject& space = ui.Object(items, "InstructionListSpace");
    auto* spaceHeight = space.AddComponent<engine::LayoutOverride>();
    spaceHeight->SetPreferredHeight(0.0f);
    // The handler keeps plain pointers to the dropdown and the spacer's component, whose objects
    // lie in the same column. The UiFactory is not captured, as it is a local of Build and gone
    // once that returns.
    dropdown->OnExpandedChanged.Subscribe([dropdown, spaceHeight](bool expanded) {
        const engine::Dropdown::ListStyle& list = dropdown->GetListStyle();
        // A list that opens above the row on a short screen leaves the rows below alone.
        const bool below = expanded && dropdown->IsListBelow();
        // The room covers the list, its frame above and below, and the shadow: a 400-unit list
        // with a 3-unit frame and a 10-unit shadow would need 400 + 6 + 10 = 416. Closing sets it
        // back to 0, so the rows below move up again.
        spaceHeight->SetPreferredHeight(
            below ? dropdown->ListHeight() + 2.0f * list.frameWidth + list.shadowOffset : 0.0f);
    });
    return *dropdown;
}

void AddRule(engine::UiFactory& ui, GameObject& items) {
    GameObject& gap = ui.Object(items, "Rule");
    SizeRow(gap, 34.0f);
    Image& rule = ui.Panel(gap, "Line", ui.Theme().track);
    rule.SetRaycastTarget(false);
    engine::RectTransform& rect = rule.Transform();
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // The anchors span the full width, so the negative delta shortens the line by 48 units at both
    // ends: 880 - 96 = 784.
    rect.SetSizeDelta({-2.0f * RowInset, 2.0f});
}

// The drawer's top: the banner picture, darkened for the white texts, behind the status bar.
void AddBanner(engine::UiFactory& ui, GameObject& drawer) {
    Image& banner = ui.Panel(drawer, "Banner", Color::White());
    banner.SetSprite(MenuPicture("banner.jpg").Get());
    banner.SetRaycastTarget(false);
    engine::RectTransform& rect = banner.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, BannerHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    Image& shade = ui.Panel(banner.Object(), "Shade", Color::FromRgb(0x0B1230, 0.35f));
    shade.SetRaycastTarget(false);
    engine::Stretch(shade.Transform());

    engine::Text& title =
        LocalizedLabel(ui, banner.Object(), "Title", "Add-on Catalogue", "Katalog Add-on", 60.0f,
                       Color::White(), engine::TextAnchor::LowerLeft, engine::FontWeight::Bold);
    title.SetWordWrap(false);
    title.SetEllipsisAtWidth(true);
    // Insets run left, bottom, right, top. The title fills the band from 112 to 200 units above
    // the banner's foot and the subtitle the one from 20 to 100, so 12 units stay between them.
    // With another BannerHeight both keep their distance from the foot.
    engine::Stretch(title.Transform(), RowInset, 112.0f, RowInset, BannerHeight - 200.0f);
    engine::Text& subtitle =
        LocalizedLabel(ui, banner.Object(), "Subtitle", "Add-ons, worlds and skins for Minecraft",
                       "Add-on, dunia, dan skin untuk Minecraft", 36.0f,
                       Color::White().WithAlpha(0.9f), engine::TextAnchor::UpperLeft);
    engine::Stretch(subtitle.Transform(), RowInset, 20.0f, RowInset, BannerHeight - 100.0f);
}

engine::Button& AddBackButton(engine::UiFactory& ui, GameObject& safeZone) {
    Image& background = ui.Panel(safeZone, "BackButton", Color::FromRgb(0x000000, 0.28f));
    background.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(BackButtonSize)));
    engine::PlaceTopLeft(background.Transform(), 28.0f, 28.0f, BackButtonSize, BackButtonSize);
    auto* button = background.Object().AddComponent<engine::Button>();
    button->SetTargetGraphic(&background);
    Icon(ui, background.Object(), "icon-back.png", Color::White(), 64.0f);
    return *button;
}

// How far the safe area's top lies below the screen's top, in design pixels.
float SafeTopInset() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return 0.0f;
    }
    const float top = SaveZoneFitter::SafeAnchors(engine::Screen::SafeArea(), screen,
                                                  SaveZoneFitter::StandardBannerHeight)
                          .max.y;
    // `top` is a fraction of the height, measured from the bottom: with 0.95 on a canvas 2000
    // units high the inset is 0.05 * 2000 = 100, and with 1 it is 0.
    return (1.0f - top) * engine::Canvas::ScreenSize().y;
}

std::vector<LocalizedString> Texts(const char* english, const char* indonesian) {
    return {{SystemLanguage::English, english}, {SystemLanguage::Indonesian, indonesian}};
}

GameObject& Build(engine::Scene& scene, const CatalogueFeatures& features) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "MainMenuPage", PageKind::Overlay);
    auto* view = root.AddComponent<MainMenuPageElementsContainer>();
    // Closing the menu finishes nothing: no interstitial follows it.
    view->isShowInterAdAfterHide = false;
    // These four lists go to the container as plain data; the dropdown built below is given no
    // options here.
    view->addonButtonText = Texts("How to install add-ons", "Cara memasang add-on");
    view->worldButtonText = Texts("How to install worlds", "Cara memasang dunia");
    view->skinsButtonText = Texts("How to install skins", "Cara memasang skin");
    view->shadersButtonText = Texts("How to install shaders", "Cara memasang shader");

    Image& scrim = ui.Panel(root, "Backdrop", Color::Black());
    engine::Stretch(scrim.Transform());
    scrim.Object().AddComponent<MenuScrim>();
    auto* backdrop = scrim.Object().AddComponent<engine::Button>();
    backdrop->SetTargetGraphic(&scrim);
    // The backdrop's alpha follows the drawer; the button must not tint it.
    backdrop->SetColors({Color::Black(), Color::Black(), Color::Black()});
    view->backgroundButton = backdrop;

    Image& drawer = ui.Panel(root, "Drawer", ui.Theme().surface);
    engine::RectTransform& drawerRect = drawer.Transform();
    // Pinned to the left edge over the full height, with the pivot on that edge: x = 0 shows the
    // whole drawer, and x = -880 would put it just outside the screen.
    drawerRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    drawerRect.SetPivot({0.0f, 0.5f});
    drawerRect.SetSizeDelta({DrawerWidth, 0.0f});
    drawerRect.SetAnchoredPosition({0.0f, 0.0f});
    AddBanner(ui, drawer.Object());

    GameObject& safeZone = ui.Object(drawer.Object(), "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    GameObject& items = ui.Object(safeZone, "Items");
    engine::Stretch(items.Transform());
    auto* column = items.AddComponent<engine::VerticalLayoutGroup>();
    // Rows start under the banner, which reaches behind the status bar.
    column->SetPadding({0.0f, 0.0f, BannerHeight - SafeTopInset() + 24.0f, 0.0f});
    column->SetChildForceExpandHeight(false);
    view->toAddonsButton =
        &AddRow(ui, items, "AddonsButton", "icon-addons.png", "Add-ons", "Add-on");
    // Without the feature the row is not made and toFavouritesButton is not set here, so code
    // using it must allow for that.
    if (features.favourites) {
        view->toFavouritesButton = &AddFavouritesRow(ui, items);
    }
    view->instructionDropdown = &AddInstructionRow(ui, items);
    AddRule(ui, items);
    view->toPrivacyPolicyButton = &AddRow(ui, items, "PrivacyPolicyButton", "icon-privacy.png",
                                          "Privacy policy", "Kebijakan privasi");
    view->toSettingsButton =
        &AddRow(ui, items, "SettingsButton", "icon-settings.png", "Settings", "Pengaturan");
    view->backButton = &AddBackButton(ui, safeZone);
    return root;
}

}  // namespace

engine::ObjectTemplate MainMenuPageViewTemplate(const CatalogueFeatures& features) {
    // The features are captured by value because the template may run after the caller's object is
    // gone.
    return [features](engine::Scene& scene, GameObject*) -> GameObject& {
        return Build(scene, features);
    };
}

}  // namespace catalogue
