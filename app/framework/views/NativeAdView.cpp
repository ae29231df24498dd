/*
 * Builds a native-ad view from explicit coordinates counted from its top left corner. Metrics
 * gives the height to reserve, and Build walks down the same rows with a running top, so the two
 * have to change together. What goes through Tappable takes touches and is handed to
 * NativeComponentsContainer for the ad to fill; the badge, the picture's ground and corners and
 * the button's panel let touches through. Siblings are drawn in the order they are created, which
 * the corner mask and the call to action rely on.
 */
#include "app/framework/views/NativeAdView.h"

#include <cmath>

#include "app/framework/ImageController.h"
#include "app/framework/NativeAdSlotCollapser.h"
#include "app/framework/NativeComponentsContainer.h"
#include "app/framework/RoundingLoadingElement.h"
#include "app/framework/views/PictureCorners.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAnchor;

constexpr float Inset = 36.0f;
constexpr float IconSize = 112.0f;
constexpr float ButtonHeight = 104.0f;

struct Metrics {
    float width;
    float pictureHeight;  // 0: no main picture
    float bodyHeight;
    float Height() const {
        // Adds up the rows and gaps that Build places. Compact: 36 + 112 + 24 + 126 + 24 + 104 +
        // 36 = 462. The card adds a picture of 522 and its gap of 24, which makes 1008.
        return Inset + IconSize + 24.0f + (pictureHeight > 0.0f ? pictureHeight + 24.0f : 0.0f) +
               bodyHeight + 24.0f + ButtonHeight + Inset;
    }
};

Metrics MetricsOf(NativeAdLayout layout) {
    if (layout == NativeAdLayout::Compact) {
        // The width is the inside of the dialogue box's card, 920 less two paddings of 56.
        return {808.0f, 0.0f, 126.0f};
    }
    const float width = 1000.0f;
    // The main picture's area is 16:9 across the inner width: (1000 - 72) * 9 / 16 = 522. Rounding
    // keeps the rows below on whole units if the width changes.
    return {width, std::round((width - 2.0f * Inset) * 9.0f / 16.0f), 126.0f};
}

// Every element takes touches, and its tap area covers its rectangle.
template <class T>
T& Tappable(T& element) {
    // The graphic is looked up on the object because T need not be one itself: Picture passes an
    // ImageController, whose Image sits beside it.
    if (auto* graphic = element.Object().template GetComponent<engine::Graphic>()) {
        graphic->SetRaycastTarget(true);
    }
    element.Object().template AddComponent<engine::BoxCollider2D>();
    return element;
}

engine::Text& Label(engine::UiFactory& ui, GameObject& parent, const char* name, float size,
                    Color color, engine::FontWeight weight, float left, float top, float width,
                    float height) {
    engine::Text& label = ui.Label(parent, name, "", size, color, TextAnchor::UpperLeft, weight);
    label.SetWordWrap(true);
    engine::PlaceTopLeft(label.Transform(), left, top, width, height);
    return Tappable(label);
}

ImageController& Picture(engine::UiFactory& ui, GameObject& parent, const char* name, float left,
                         float top, float width, float height) {
    Image& image = ui.Panel(parent, name, Color::White());
    // The ad's image is fitted into the rectangle rather than stretched to it, as its shape is not
    // known in advance.
    image.SetPreserveAspect(true);
    engine::PlaceTopLeft(image.Transform(), left, top, width, height);
    return Tappable(*image.Object().AddComponent<ImageController>());
}

GameObject& Build(engine::Scene& scene, GameObject* parent, NativeAdLayout layout) {
    engine::UiFactory ui(scene);
    const Metrics metrics = MetricsOf(layout);
    const float inner = metrics.width - 2.0f * Inset;
    GameObject& root =
        scene.CreateObject(layout == NativeAdLayout::Card ? "NativeAd" : "CompactNativeAd", parent);
    // The height is given twice: the rectangle serves a view that stands alone, the preferred
    // height a parent that lays out its children.
    root.Transform().SetSizeDelta({metrics.width, metrics.Height()});
    root.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(metrics.Height());
    Image& background = *root.AddComponent<Image>();
    background.SetColor(layout == NativeAdLayout::Card ? ui.Theme().surface
                                                       : Color::FromRgb(0xF4F5FA));
    background.SetSprite(engine::SpriteFactory::RoundedRect(32));
    background.SetType(engine::ImageType::Sliced);
    auto* view = root.AddComponent<NativeComponentsContainer>();

    view->iconTexture = &Picture(ui, root, "Icon", Inset, Inset, IconSize, IconSize);
    const float textLeft = Inset + IconSize + 28.0f;
    const float textWidth = metrics.width - textLeft - Inset - 72.0f;
    view->headlineText = &Label(ui, root, "Headline", 42.0f, ui.Theme().text,
                                engine::FontWeight::Bold, textLeft, Inset + 4.0f, textWidth, 56.0f);
    // Label turns wrapping on. The headline has room for one line only, so it is switched back and
    // a long one ends in an ellipsis.
    view->headlineText->SetWordWrap(false);
    view->headlineText->SetEllipsisAtWidth(true);
    view->advertiserText =
        &Label(ui, root, "Advertiser", 32.0f, ui.Theme().mutedText, engine::FontWeight::Regular,
               textLeft, Inset + 66.0f, textWidth, 44.0f);
    view->adChoicesLogoTexture =
        &Picture(ui, root, "AdChoices", metrics.width - Inset - 48.0f, Inset, 48.0f, 48.0f);

    Image& badge = ui.Panel(root, "AdBadge", Color::FromRgb(0xFFD54F), 10.0f);
    badge.SetRaycastTarget(false);
    engine::PlaceTopLeft(badge.Transform(), metrics.width - Inset - 48.0f - 16.0f - 64.0f, Inset,
                         64.0f, 40.0f);
    engine::Text& badgeText =
        ui.Label(badge.Object(), "Caption", "Ad", 26.0f, Color::FromRgb(0x3E2723),
                 TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    badgeText.SetRaycastTarget(false);
    engine::Stretch(badgeText.Transform());

    float top = Inset + IconSize + 24.0f;
    // The compact layout has a picture height of 0 and skips this block: imageTexture is not
    // assigned, and the body starts at 172, right below the icon row.
    if (metrics.pictureHeight > 0.0f) {
        GameObject& frame = ui.Object(root, "PictureFrame");
        engine::PlaceTopLeft(frame.Transform(), Inset, top, inner, metrics.pictureHeight);
        frame.AddComponent<engine::RectMask2D>();
        // A picture of another shape stands centred on a calm ground.
        Image& ground = *frame.AddComponent<Image>();
        ground.SetColor(Color::FromRgb(0xECEEF4));
        ground.SetRaycastTarget(false);
        view->imageTexture =
            &Picture(ui, frame, "Picture", 0.0f, 0.0f, inner, metrics.pictureHeight);
        // Replaces the fixed placement made by Picture, so that the picture follows the frame's
        // size.
        engine::Stretch(view->imageTexture->Transform());
        // Lies over the picture and paints its corners in the card's own colour, so the picture
        // looks rounded without being cut. The colour has to equal the background behind the
        // frame; that holds because only the Card layout, whose background is also the surface
        // colour, gets here.
        Image& corners = ui.Panel(frame, "Corners", ui.Theme().surface);
        corners.SetSprite(PictureCornerMask(24));
        corners.SetType(engine::ImageType::Sliced);
        corners.SetRaycastTarget(false);
        engine::Stretch(corners.Transform());
        top += metrics.pictureHeight + 24.0f;
    }
    view->bodyText = &Label(ui, root, "Body", 32.0f, ui.Theme().text, engine::FontWeight::Regular,
                            Inset, top, inner, metrics.bodyHeight);
    // The button now ends one Inset above the view's lower edge. On the card top is 868, and 868 +
    // 104 + 36 = 1008, the value of Height().
    top += metrics.bodyHeight + 24.0f;

    Image& button = ui.Panel(root, "CallToActionButton", ui.Theme().primary, 28.0f);
    button.SetRaycastTarget(false);
    engine::PlaceTopLeft(button.Transform(), Inset, top, inner, ButtonHeight);
    view->buttonImageObject = &button.Object();
    // The caption is a sibling of the panel, not its child, so switching buttonImageObject off
    // leaves it visible. It covers the same rectangle and is the part that takes the taps; created
    // before the panel, it would be hidden behind it.
    engine::Text& action = ui.Label(root, "CallToAction", "", 40.0f, ui.Theme().onPrimary,
                                    TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::PlaceTopLeft(action.Transform(), Inset, top, inner, ButtonHeight);
    view->buttonText = &Tappable(action);

    // Created after the other elements so that the ring is drawn over them while the view waits.
    Image& ring = ui.RadialProgress(root, "LoadingElement", 88.0f, ui.Theme().primary);
    ring.Transform().SetAnchoredPosition({0.0f, 0.0f});
    auto* spinner = ring.Object().AddComponent<RoundingLoadingElement>();
    spinner->image = &ring;
    view->loadingElement = spinner;
    if (layout == NativeAdLayout::Card) {
        // A card between other cards waits out of sight; the box's compact view keeps its place.
        root.AddComponent<NativeAdSlotCollapser>();
    }
    return root;
}
}  // namespace

engine::ObjectTemplate NativeAdViewTemplate(NativeAdLayout layout) {
    // The layout is captured by value, because the template is run after this function has
    // returned.
    return [layout](engine::Scene& scene, GameObject* parent) -> GameObject& {
        return Build(scene, parent, layout);
    };
}

}  // namespace catalogue
