/*
 * Builds the parts that box views have in common: each function creates its objects under the
 * given parent, lays them out and returns the component for the caller to store. No clicks are
 * subscribed here, so a returned button does nothing until a page binds it.
 */
#include "app/framework/views/BoxViewParts.h"

#include "app/framework/NativeAdBoxColliderDisabler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

engine::Button& DimmedBackgroundButton(engine::UiFactory& ui, engine::GameObject& root) {
    engine::Image& dim =
        ui.Panel(root, "BackgroundButton", engine::Color::FromRgb(0x0B1020, 0.55f));
    engine::Stretch(dim.Transform());
    // A covering panel: native ads under the box take no taps while it is up.
    dim.Object().SetLayer(NativeAdBoxColliderDisabler::NativeDisablerLayer);
    // The layer only marks the object; the collider gives it an area that physics queries can hit.
    dim.Object().AddComponent<engine::BoxCollider2D>();
    // No pressed tint: the whole screen would flash.
    return *dim.Object().AddComponent<engine::Button>();
}

engine::Image& BoxCard(engine::UiFactory& ui, engine::GameObject& root, float width) {
    engine::Image& card = ui.Panel(root, "Box", ui.Theme().surface, 44.0f);
    engine::RectTransform& rect = card.Transform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // The anchors meet in one point, so the card has no height until the caller sets one or adds a
    // fitter. With the centred pivot it then grows equally up and down.
    rect.SetSizeDelta({width, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return card;
}

engine::Button& LocalizedButton(engine::UiFactory& ui, engine::GameObject& parent,
                                const std::string& name, ButtonStyle style, std::string english,
                                std::string indonesian) {
    engine::Button& button = style == ButtonStyle::Filled ? ui.FilledButton(parent, name, english)
                                                          : ui.TonalButton(parent, name, english);
    // Relies on the factory's text child being named Caption.
    auto* caption = button.Object().Find("Caption")->AddComponent<TextLocalization>();
    // english is moved only here, after the factory has used it for the first caption.
    caption->OnAwakeLocalizedTexts = {
        {engine::SystemLanguage::English, std::move(english)},
        {engine::SystemLanguage::Indonesian, std::move(indonesian)},
    };
    return button;
}

}  // namespace catalogue
