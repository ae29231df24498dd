/*
 * Builds the add-on page's view in code: a scrolling column with the gallery and a loading
 * spinner, between a header and a footer with the unlock button. AddonPageViewTemplate returns a
 * factory that runs Build, which makes the root and its elements container and lets the helpers
 * add the parts. Pointers to the parts are stored in that container, through which the page
 * reaches them. Pictures and description blocks are not created here; the container gets a
 * template for each.
 */
#include "pages/views/AddonPageView.h"

#include <cmath>
#include <stdexcept>

#include "app/framework/ConnectionNotice.h"
#include "app/framework/ImageControllerWithLoadingElement.h"
#include "app/framework/RoundingLoadingElement.h"
#include "app/framework/SaveZoneFitter.h"
#include "app/framework/StaticRoundingLoadingElement.h"
#include "app/framework/views/BoxViewParts.h"
#include "app/framework/views/ConnectionNoticeView.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/PictureCorners.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "pages/AddonPageElementsContainer.h"
#include "pages/FavouriteStar.h"
#include "pages/FixedScrollRect.h"
#include "pages/LinkedScrollRect.h"
#include "pages/OnRectTransformSizeChangedNotifier.h"
#include "pages/views/FavouriteStarView.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::SystemLanguage;

constexpr float Margin = 40.0f;
// 1080 less a margin of 40 on either side leaves 1000.
constexpr float GalleryWidth = 1080.0f - 2.0f * Margin;
// 1000 * 9 / 16 is 562.5, which rounds to 563. It is const and not constexpr because the standard
// does not promise a constexpr std::round before C++23.
const float GalleryHeight = std::round(GalleryWidth * 9.0f / 16.0f);
constexpr float GalleryRadius = 32.0f;
constexpr float FooterHeight = 208.0f;
constexpr float SpinnerRowHeight = 200.0f;

// One picture of the gallery: a cell the gallery's size that shows the picture whole.
engine::ObjectTemplate PictureTemplate() {
    return [](engine::Scene& scene, GameObject* parent) -> GameObject& {
        engine::UiFactory ui(scene);
        GameObject& cell = scene.CreateObject("Picture", parent);
        Image& image = *cell.AddComponent<Image>();
        image.SetPreserveAspect(true);
        // Touches go through the picture to the gallery behind it, which handles the drag.
        image.SetRaycastTarget(false);
        // The gallery's row sizes its children by their preferred size, so the cell keeps its
        // place even before a picture has arrived.
        auto* size = cell.AddComponent<engine::LayoutOverride>();
        size->SetPreferredWidth(GalleryWidth);
        size->SetPreferredHeight(GalleryHeight);
        auto* controller = cell.AddComponent<ImageControllerWithLoadingElement>();
        controller->neededWidth = GalleryWidth;
        controller->neededHeight = GalleryHeight;
        Image& ring = ui.RadialProgress(cell, "Spinner", 96.0f, ui.Theme().primary);
        auto* spinner = ring.Object().AddComponent<StaticRoundingLoadingElement>();
        spinner->image = &ring;
        controller->loadingElement = spinner;
        return cell;
    };
}

engine::ObjectTemplate DescriptionTemplate() {
    return [](engine::Scene& scene, GameObject* parent) -> GameObject& {
        // The label is attached through a reference to its parent, so a null parent has to be
        // refused before it is dereferenced.
        if (parent == nullptr) {
            throw std::logic_error("a description block is built inside the description view");
        }
        engine::UiFactory ui(scene);
        engine::Text& text = ui.Label(*parent, "Description", "", 40.0f, ui.Theme().text,
                                      engine::TextAnchor::UpperLeft);
        text.SetWordWrap(true);
        text.SetLineSpacing(1.25f);
        text.Object().AddComponent<TextLocalization>();
        return text.Object();
    };
}

// Three layers: the gallery itself is the fixed, clipping window; Content is the row of pictures
// that moves inside it; Corners lies over both and makes the window look rounded.
FixedScrollRect& AddGallery(engine::UiFactory& ui, GameObject& content) {
    GameObject& gallery = ui.Object(content, "Gallery");
    gallery.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(GalleryHeight);
    // Catches drags between pictures; clips the neighbours.
    gallery.AddComponent<Image>()->SetColor(ui.Theme().track);
    gallery.AddComponent<engine::RectMask2D>();

    GameObject& pictures = ui.Object(gallery, "Content");
    engine::RectTransform& rect = pictures.Transform();
    // Anchors and pivot share the top left corner, so the row grows to the right when the fitter
    // widens it and its left edge stays put.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // The fitter controls the width alone, so the height has to be given here.
    rect.SetSizeDelta({0.0f, GalleryHeight});
    auto* row = pictures.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    pictures.AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    pictures.AddComponent<OnRectTransformSizeChangedNotifier>();

    auto* scroll = gallery.AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    // Without inertia and bounds the scroll rect neither coasts on after a drag nor springs back,
    // so it does not work against other code that moves the row.
    scroll->SetInertia(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetContent(&rect);
    auto* fixed = gallery.AddComponent<FixedScrollRect>();
    // Vertical drags that start on the gallery scroll the page.
    gallery.AddComponent<LinkedScrollRect>();

    // Painted in the page's background colour, so the masked corners blend into the page. Slicing
    // keeps the radius at 32 when the overlay is stretched, and with raycasts off the drags still
    // reach the gallery.
    Image& corners = ui.Panel(gallery, "Corners", ui.Theme().background);
    corners.SetSprite(PictureCornerMask(static_cast<int>(GalleryRadius)));
    corners.SetType(engine::ImageType::Sliced);
    corners.SetRaycastTarget(false);
    engine::Stretch(corners.Transform());
    return *fixed;
}

RoundingLoadingElement& AddSpinnerRow(engine::UiFactory& ui, GameObject& content) {
    GameObject& row = ui.Object(content, "DescriptionLoadingElement");
    row.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(SpinnerRowHeight);
    Image& ring = ui.RadialProgress(row, "Spinner", 96.0f, ui.Theme().primary);
    // On the row, so that hiding the spinner also frees the row's place in the column.
    auto* spinner = row.AddComponent<StaticRoundingLoadingElement>();
    spinner->image = &ring;
    return *spinner;
}

// Besides returning the scroll view, it fills in imagesScrollRect and descriptionLoadingElement on
// the container.
engine::ScrollRect& AddDescriptionView(engine::UiFactory& ui, GameObject& safeZone,
                                       AddonPageElementsContainer& view) {
    GameObject& list = ui.Object(safeZone, "DescriptionScroll");
    // The insets keep the list between the footer and the header, so its content is clipped before
    // it reaches either.
    engine::Stretch(list.Transform(), 0.0f, FooterHeight, 0.0f, PageHeaderHeight);
    // Invisible, but it gives drags that start in the gaps between blocks something to hit.
    list.AddComponent<Image>()->SetColor(Color::Clear());
    list.AddComponent<engine::RectMask2D>();

    GameObject& content = ui.Object(list, "Content");
    engine::RectTransform& rect = content.Transform();
    // As wide as the view and hung from its top edge: with the pivot at the top, a longer
    // description extends the column downwards and the gallery does not shift.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto* column = content.AddComponent<engine::VerticalLayoutGroup>();
    // The side margins are the ones GalleryWidth is worked out from, so the gallery fills the
    // column exactly at a width of 1080.
    column->SetPadding({Margin, Margin, Margin, Margin + 24.0f});
    column->SetSpacing(36.0f);
    column->SetChildForceExpandHeight(false);
    content.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    view.imagesScrollRect = &AddGallery(ui, content);
    view.descriptionLoadingElement = &AddSpinnerRow(ui, content);

    auto* scroll = list.AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetContent(&rect);
    return *scroll;
}

engine::Button& AddFooter(engine::UiFactory& ui, GameObject& safeZone) {
    Image& footer = FootBar(ui, safeZone, "Footer", FooterHeight);
    engine::Button& unlock =
        LocalizedButton(ui, footer.Object(), "RewardButton", ButtonStyle::Filled,
                        "Unlock the add-on", "Buka add-on");
    // Insets of 40 above and below leave a button 128 high in the 208 of the footer.
    engine::Stretch(unlock.Transform(), Margin, 40.0f, Margin, 40.0f);
    return unlock;
}

// Left of the language row; the title gives up the room.
FavouriteStar& AddHeaderStar(engine::UiFactory& ui, GameObject& header,
                             engine::RectTransform& title) {
    constexpr float Size = 104.0f;
    FavouriteStar& star = AddFavouriteStar(ui, header, Size);
    engine::RectTransform& rect = star.Transform();
    rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetPivot({1.0f, 0.5f});
    // Measured from the header's right edge: 48 of margin, the language row, then a gap of 24
    // before the star.
    rect.SetAnchoredPosition({-(48.0f + LanguageRowWidth + 24.0f), 0.0f});
    // Takes 104 + 24 = 128 off the title's width. sizeDelta is relative to the anchors, so
    // subtracting works for a stretched title as well: -300 would become -428.
    title.SetSizeDelta({title.SizeDelta().x - Size - 24.0f, title.SizeDelta().y});
    return star;
}

GameObject& Build(engine::Scene& scene, const CatalogueFeatures& features) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "AddonPage", PageKind::FullScreen);
    auto* view = root.AddComponent<AddonPageElementsContainer>();
    view->imageTemplate = PictureTemplate();
    view->descriptionTemplate = DescriptionTemplate();
    view->watchRewardAdTextLocalizations = {
        {SystemLanguage::English, "Watch a short video to unlock this add-on?"},
        {SystemLanguage::Indonesian, "Tonton video singkat untuk membuka add-on ini?"},
    };

    Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());
    // Placed on the root like the background, so that neither is confined to the safe zone.
    AddPageHeaderFill(ui, root);
    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    view->descriptionScrollRect = &AddDescriptionView(ui, safeZone, *view);
    view->rewardButton = &AddFooter(ui, safeZone);
    // Added after the list, so that it lies over the scrolling content.
    ConnectionNotice& notice = AddConnectionNotice(ui, safeZone);
    engine::RectTransform& noticeRect = notice.Transform();
    noticeRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    noticeRect.SetPivot({0.5f, 0.0f});
    // Stretched between the side edges, a width of -80 leaves 40 free on each side. The offset
    // below, 208 + 24 = 232, puts the lower edge 24 above the footer.
    noticeRect.SetSizeDelta({-2.0f * Margin, 120.0f});
    noticeRect.SetAnchoredPosition({0.0f, FooterHeight + 24.0f});
    view->connectionNotice = &notice;
    view->backButton = &AddPageHeader(ui, safeZone, HeaderButton::Back, "", "");
    // Looked up by name, so the header must already have been added, and its objects must go on
    // being called Header and Title.
    auto* title = safeZone.Find("Header")->Find("Title");
    view->titleText = title->GetComponent<TextLocalization>();
    // Without favourites the container's star is left unset and the title keeps its full width.
    if (features.favourites) {
        view->favouriteStar = &AddHeaderStar(ui, *safeZone.Find("Header"), title->Transform());
    }
    return root;
}
}  // namespace

engine::ObjectTemplate AddonPageViewTemplate(const CatalogueFeatures& features) {
    // The features are captured by copy, so the template can be used after the caller's object is
    // gone. The parent argument is ignored, as ViewRoot creates the root from the scene.
    return [features](engine::Scene& scene, GameObject*) -> GameObject& {
        return Build(scene, features);
    };
}

}  // namespace catalogue
