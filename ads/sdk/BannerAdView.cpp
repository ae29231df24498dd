/*
 * Lays out a banner strip once and refills it for each creative. Build creates the widgets with
 * empty texts, stores pointers to those that change and leaves the object inactive; SetCreative
 * then fills them, and SetVisible switches the whole object on or off. The badge text is set at
 * build time and stays the same from one creative to the next.
 */
#include "ads/sdk/BannerAdView.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace sdk {
namespace {
using engine::Color;
using engine::Image;
using engine::Text;
using engine::TextAnchor;
}  // namespace

BannerAdView& BannerAdView::Build(engine::Scene& scene, engine::GameObject& parent,
                                  const std::string& label) {
    engine::UiFactory ui(scene);
    Image& background = ui.Panel(parent, "BannerAd", Color::FromRgb(0xFFFFFF));
    engine::RectTransform& rect = background.Transform();
    const engine::Rect safe = engine::Screen::SafeArea();
    // The floor of 1 avoids a division by zero when the screen reports no size.
    const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::Height(), 1));
    // Both anchors share the same y, so the anchors give the width and the size delta gives the
    // height. With a 1080 by 2400 screen and a full-width safe area starting at y 48, they are (0,
    // 0.02) and (1, 0.02).
    rect.SetAnchors({safe.x / width, safe.y / height},
                    {(safe.x + safe.width) / width, safe.y / height});
    // A pivot on the bottom edge makes the strip grow upward from the safe area's lower edge
    // instead of hanging half below it.
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, Height});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& view = *background.Object().AddComponent<BannerAdView>();
    view._background = &background;

    Image& hairline = ui.Panel(background.Object(), "Hairline", Color::FromRgb(0xD6D9E0));
    hairline.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    hairline.Transform().SetPivot({0.5f, 1.0f});
    hairline.Transform().SetSizeDelta({0.0f, 2.0f});
    hairline.SetRaycastTarget(false);

    view._icon = &ui.Panel(background.Object(), "Icon", Color::White());
    view._icon->SetRaycastTarget(false);
    // The icon is centred in the strip's height: 14 + 72 + 14 = 100. It ends at x 96, and the
    // badge and headline start 20 further on, at 116.
    engine::PlaceTopLeft(view._icon->Transform(), 24.0f, 14.0f, 72.0f, 72.0f);

    Image& badge = ui.Panel(background.Object(), "TestAdBadge", Color::FromRgb(0xFFD54F), 8.0f);
    badge.SetRaycastTarget(false);
    engine::PlaceTopLeft(badge.Transform(), 116.0f, 16.0f, 108.0f, 30.0f);
    Text& badgeText = ui.Label(badge.Object(), "Text", label, 20.0f, Color::FromRgb(0x1F2430),
                               TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(badgeText.Transform());
    view._advertiser =
        &ui.Label(background.Object(), "Advertiser", "", 24.0f, Color::FromRgb(0x6B7280));
    engine::PlaceTopLeft(view._advertiser->Transform(), 236.0f, 16.0f, 560.0f, 30.0f);
    view._headline = &ui.Label(background.Object(), "Headline", "", 34.0f, Color::FromRgb(0x1F2430),
                               TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::PlaceTopLeft(view._headline->Transform(), 116.0f, 48.0f, 680.0f, 42.0f);

    // Anchored to the right edge, so it follows the strip's width while the texts keep fixed
    // places from the left. On a strip 1080 wide it starts at 1080 - 24 - 220 = 836, clear of the
    // headline's end at 796.
    view._action = &ui.Panel(background.Object(), "CallToAction", Color::FromRgb(0x3D5AFE), 30.0f);
    view._action->Transform().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    view._action->Transform().SetPivot({1.0f, 0.5f});
    view._action->Transform().SetSizeDelta({220.0f, 64.0f});
    view._action->Transform().SetAnchoredPosition({-24.0f, 0.0f});
    view._actionCaption = &ui.Label(view._action->Object(), "Caption", "", 30.0f, Color::White(),
                                    TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    engine::Stretch(view._actionCaption->Transform());
    background.Object().SetActive(false);
    return view;
}

void BannerAdView::SetCreative(const TestCreative& creative) {
    _icon->SetSprite(creative.icon ? engine::Sprite::Create(creative.icon) : nullptr);
    // Without an icon the plain square takes the accent colour, so its place still matches the
    // creative.
    _icon->SetColor(creative.icon ? Color::White() : Color::FromRgb(creative.accent));
    _advertiser->SetText(creative.advertiser);
    _headline->SetText(creative.headline);
    _action->SetColor(Color::FromRgb(creative.accent));
    _actionCaption->SetText(creative.callToAction);
}

void BannerAdView::SetVisible(bool visible) {
    Object().SetActive(visible);
}

bool BannerAdView::IsVisible() const {
    return Object().ActiveSelf();
}

}  // namespace sdk
