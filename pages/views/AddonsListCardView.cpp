/*
 * Builds the object tree of one list card and hands its parts to the AddonsListCard component on
 * the root. Rows are laid out from the top down in design pixels: the picture, the name, then the
 * description, each starting where the height of the one above allows, and the sum becomes the
 * card's height. Text heights are measured on the labels themselves, so a label's style has to be
 * set before its row is placed. The template function only keeps the feature switches; the
 * building happens each time the template is called.
 */
#include "pages/views/AddonsListCardView.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/ConnectionNotice.h"
#include "app/framework/ImageControllerWithLoadingElement.h"
#include "app/framework/StaticRoundingLoadingElement.h"
#include "app/framework/views/ConnectionNoticeView.h"
#include "app/framework/views/PictureCorners.h"
#include "app/framework/views/ViewParts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "pages/AddonsListCard.h"
#include "pages/FavouriteStar.h"
#include "pages/views/FavouriteStarView.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;

// The card's width on the design screen: the screen less the list's 40 px margins.
constexpr float CardWidth = 1000.0f;
constexpr float CardRadius = 32.0f;
constexpr float PictureInset = 24.0f;
constexpr float PictureRadius = 24.0f;
constexpr float TextInset = 36.0f;
constexpr float NameSize = 46.0f;
constexpr float DescriptionSize = 36.0f;
constexpr float SpinnerDiameter = 96.0f;

constexpr float PictureWidth = CardWidth - 2.0f * PictureInset;
// 1000 less 24 on either side is 952, and 952 * 9 / 16 = 535.5 rounds to 536, so the rows below
// start on a whole pixel.
const float PictureHeight = std::round(PictureWidth * 9.0f / 16.0f);

// A strip across the card `top` pixels below its top edge, `inset` from both sides.
void PlaceRow(engine::RectTransform& rect, float top, float height, float inset) {
    // The anchors span the parent's width, so the x of the size delta is a difference: an inset of
    // 24 gives -48, which leaves 952 in a 1000 px card. The y axis points up, hence the minus
    // before `top`.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * inset, height});
    rect.SetAnchoredPosition({0.0f, -top});
}

// Height of `lines` lines of an empty label in its current style.
float LinesHeight(engine::Text& label, int lines) {
    // Two lines give "Ag\nAg", a sample with both a capital and a descender. The label is emptied
    // afterwards, so measure before giving it a text, and after its size and weight are set. A
    // `lines` below 1 still measures one line.
    std::string sample = "Ag";
    for (int i = 1; i < lines; ++i) {
        sample += "\nAg";
    }
    label.SetText(sample);
    const float height = std::ceil(label.GetPreferredHeight(CardWidth));
    label.SetText("");
    return height;
}

// The label starts empty; the returned TextLocalization gives access to its Text, which Build
// needs for measuring.
TextLocalization& CardLabel(engine::UiFactory& ui, GameObject& parent, const char* name,
                            float fontSize, Color color, engine::FontWeight weight) {
    engine::Text& label =
        ui.Label(parent, name, "", fontSize, color, engine::TextAnchor::UpperLeft, weight);
    return *label.Object().AddComponent<TextLocalization>();
}

// Stacks the picture, the spinner and the corner mask in that order inside one clipping frame. The
// frame's name matters, as AddNotice looks it up.
ImageControllerWithLoadingElement& AddPicture(engine::UiFactory& ui, GameObject& card) {
    GameObject& frame = ui.Object(card, "PreviewFrame");
    PlaceRow(frame.Transform(), PictureInset, PictureHeight, PictureInset);
    // Cover-fitted pictures overflow the frame along one axis.
    frame.AddComponent<engine::RectMask2D>();

    Image& picture = ui.Panel(frame, "Preview", ui.Theme().track);
    picture.Transform().SetSizeDelta({PictureWidth, PictureHeight});
    auto* controller = picture.Object().AddComponent<ImageControllerWithLoadingElement>();
    // The controller is given the same 952 x 536 as the frame and the picture's rectangle; change
    // them together, or the fitted picture no longer matches its frame.
    controller->isMaxValues = true;
    controller->neededWidth = PictureWidth;
    controller->neededHeight = PictureHeight;

    Image& ring = ui.RadialProgress(frame, "Spinner", SpinnerDiameter, ui.Theme().primary);
    auto* spinner = ring.Object().AddComponent<StaticRoundingLoadingElement>();
    spinner->image = &ring;
    controller->loadingElement = spinner;

    // The mask is painted in the card's surface colour: the picture's corners look cut off only
    // while this matches the background set in Build. It comes after the picture and the spinner
    // to cover both.
    Image& corners = ui.Panel(frame, "Corners", ui.Theme().surface);
    corners.SetSprite(PictureCornerMask(static_cast<int>(PictureRadius)));
    corners.SetType(engine::ImageType::Sliced);
    corners.SetRaycastTarget(false);
    engine::Stretch(corners.Transform());
    return *controller;
}

ConnectionNotice& AddNotice(engine::UiFactory& ui, GameObject& card) {
    // AddPicture must have run before, because the frame is found by name and dereferenced at
    // once. As a later child the notice lies over the corner mask, 20 px from the frame's sides
    // and bottom.
    ConnectionNotice& notice = AddConnectionNotice(ui, *card.Find("PreviewFrame"));
    engine::RectTransform& rect = notice.Transform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({-40.0f, 110.0f});
    rect.SetAnchoredPosition({0.0f, 20.0f});
    return notice;
}

FavouriteStar& AddCardStar(engine::UiFactory& ui, GameObject& card) {
    FavouriteStar& star = AddFavouriteStar(ui, card, 104.0f);
    engine::RectTransform& rect = star.Transform();
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    // The star hangs by its own top right corner, 44 px in from the card's edges, which is 20 px
    // inside the picture's corner.
    rect.SetAnchoredPosition({-PictureInset - 20.0f, -PictureInset - 20.0f});
    return star;
}

// A badge over the picture's bottom left corner.
GameObject& AddDownloadedMark(engine::UiFactory& ui, GameObject& card) {
    Image& badge = ui.Panel(card, "DownloadedMark", Color::FromRgb(0x1B5E20, 0.88f), 28.0f);
    badge.SetRaycastTarget(false);
    engine::RectTransform& rect = badge.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({420.0f, 64.0f});
    // The anchor is the card's top left corner but the pivot is the badge's bottom left, so the
    // offset reaches down to the badge's lower edge: 24 + 536 - 20 = 540, which is 20 px above the
    // picture's end at 560.
    rect.SetAnchoredPosition({PictureInset + 20.0f, -(PictureInset + PictureHeight - 20.0f)});
    engine::Text& label = LocalizedLabel(ui, badge.Object(), "Label", "Downloaded", "Sudah diunduh",
                                         32.0f, Color::FromRgb(0xFFFFFF));
    label.SetRaycastTarget(false);
    engine::Stretch(label.Transform());
    badge.Object().SetActive(false);
    return badge.Object();
}

GameObject& Build(engine::Scene& scene, GameObject* parent, const CatalogueFeatures& features) {
    engine::UiFactory ui(scene);
    GameObject& root = scene.CreateObject("AddonsListCard", parent);
    Image& background = *root.AddComponent<Image>();
    background.SetColor(ui.Theme().surface);
    background.SetSprite(engine::SpriteFactory::RoundedRect(static_cast<int>(CardRadius)));
    background.SetType(engine::ImageType::Sliced);
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(&background);
    // A slight shade under the finger: the usual pressed grey reads as a disabled card.
    engine::Button::Colors colors = engine::Button::Colors::Around(ui.Theme().surface);
    const Color surface = ui.Theme().surface;
    constexpr float Shade = 0.94f;
    // Only the colour channels darken, 1.0 becoming 0.94; alpha is kept so that a pressed card
    // does not turn more transparent. The other states stay as Around made them.
    colors.pressed = {surface.r * Shade, surface.g * Shade, surface.b * Shade, surface.a};
    button->SetColors(colors);
    auto* card = root.AddComponent<AddonsListCard>();
    card->onCardButton = button;
    // The picture goes first: the notice needs its frame, and the star and the badge, as later
    // children of the root, lie over it.
    card->image = &AddPicture(ui, root);
    card->connectionNotice = &AddNotice(ui, root);
    // With a feature off its part is not built and the card's pointer is not assigned here, so
    // code that uses the pointer has to allow for that.
    if (features.favourites) {
        card->favouriteStar = &AddCardStar(ui, root);
    }
    if (features.downloadMarks) {
        card->downloadedMark = &AddDownloadedMark(ui, root);
    }

    TextLocalization& name =
        CardLabel(ui, root, "Name", NameSize, ui.Theme().text, engine::FontWeight::Bold);
    name.Text()->SetWordWrap(false);
    name.Text()->SetEllipsisAtWidth(true);
    // 24 + 536 + 28 = 588. Wrapping is already off here, so the name is measured as the single
    // line it will be.
    const float nameTop = PictureInset + PictureHeight + 28.0f;
    const float nameHeight = LinesHeight(*name.Text(), 1);
    PlaceRow(name.Transform(), nameTop, nameHeight, TextInset);
    card->modNameText = &name;

    // Two lines at most: the frame clips what a longer text would add.
    GameObject& descriptionFrame = ui.Object(root, "DescriptionFrame");
    descriptionFrame.AddComponent<engine::RectMask2D>();
    const float descriptionTop = nameTop + nameHeight + 8.0f;
    TextLocalization& description = CardLabel(ui, descriptionFrame, "Description", DescriptionSize,
                                              ui.Theme().mutedText, engine::FontWeight::Regular);
    // The label is measured before its frame is placed, since the frame takes its height from it;
    // the label then fills the frame with no inset of its own.
    const float descriptionHeight = LinesHeight(*description.Text(), 2);
    PlaceRow(descriptionFrame.Transform(), descriptionTop, descriptionHeight, TextInset);
    PlaceRow(description.Transform(), 0.0f, descriptionHeight, 0.0f);
    card->modShortDescriptionText = &description;

    const float height = descriptionTop + descriptionHeight + 36.0f;
    root.Transform().SetSizeDelta({CardWidth, height});
    // The same height goes into the rectangle and the layout override, so a layout group that asks
    // for preferred heights gives the card exactly the room its rows were placed for.
    root.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(height);
    return root;
}
}  // namespace

engine::ObjectTemplate AddonsListCardViewTemplate(const CatalogueFeatures& features) {
    // `features` is copied into the closure: the default argument is a temporary that dies with
    // the calling statement, while the template can be run long after.
    return [features](engine::Scene& scene, GameObject* parent) -> GameObject& {
        return Build(scene, parent, features);
    };
}

}  // namespace catalogue
