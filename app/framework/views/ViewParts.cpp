/*
 * Assembles the shared pieces out of UiFactory panels and labels by setting anchors, pivots and
 * sizes on their rectangles. The view root gets its canvas group first and then one animator,
 * picked through the page animation settings. Labels carry both languages in a TextLocalization
 * component, whose texts are set as soon as it is added.
 */
#include "app/framework/views/ViewParts.h"

#include "app/framework/OverlayPageAnimator.h"
#include "app/framework/PageAnimationSettings.h"
#include "app/framework/ScreenPageAnimator.h"
#include "app/framework/SimplePageAnimator.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

engine::GameObject& ViewRoot(engine::Scene& scene, const std::string& name, PageKind kind) {
    engine::GameObject& root = scene.CreateObject(name);
    engine::Stretch(root.Transform());
    root.AddComponent<engine::CanvasGroup>();
    const PageAnimationSettings& settings = PageAnimationSettings::Instance();
    const PageTransition unnamed =
        kind == PageKind::FullScreen ? PageTransition::PageSlide : PageTransition::OverlayFade;
    // There is no default case: a new PageTransition needs its own case here, or its views get a
    // root without an animator.
    switch (settings.TransitionOf(name, unnamed)) {
        case PageTransition::OverlayFade:
            root.AddComponent<OverlayPageAnimator>()->animations = settings.OverlayFade();
            break;
        case PageTransition::PageSlide:
            root.AddComponent<SimplePageAnimator>()->animations = settings.PageSlide();
            break;
        case PageTransition::ScreenSlide:
            root.AddComponent<ScreenPageAnimator>()->animations = settings.ScreenSlide();
            break;
    }
    return root;
}

engine::Text& LocalizedLabel(engine::UiFactory& ui, engine::GameObject& parent,
                             const std::string& name, std::string english, std::string indonesian,
                             float fontSize, engine::Color color, engine::TextAnchor alignment,
                             engine::FontWeight weight) {
    // The label is made from `english` before the moves below empty it; swapping the two steps
    // would leave it with a moved-from string.
    engine::Text& label = ui.Label(parent, name, english, fontSize, color, alignment, weight);
    label.SetWordWrap(true);
    auto* localization = label.Object().AddComponent<TextLocalization>();
    localization->OnAwakeLocalizedTexts = {
        {engine::SystemLanguage::English, std::move(english)},
        {engine::SystemLanguage::Indonesian, std::move(indonesian)},
    };
    return label;
}

void BrandBackdrop(engine::UiFactory& ui, engine::GameObject& root, engine::Vector2 glowPosition) {
    engine::Image& background = ui.Panel(root, "Background", ui.Theme().primary);
    engine::Stretch(background.Transform());
    engine::Image& glow = ui.Panel(root, "Glow", engine::Color::FromRgb(0x7C4DFF, 0.45f));
    glow.SetSprite(engine::SpriteFactory::Circle(512));
    // Decoration only: as a raycast target the 1400-unit square would catch touches meant for what
    // lies under it.
    glow.SetRaycastTarget(false);
    glow.Transform().SetSizeDelta({1400.0f, 1400.0f});
    glow.Transform().SetAnchoredPosition(glowPosition);
}

engine::Image& FootBar(engine::UiFactory& ui, engine::GameObject& parent, const std::string& name,
                       float height) {
    engine::Image& bar = ui.Panel(parent, name, ui.Theme().surface);
    engine::RectTransform& rect = bar.Transform();
    // Anchored along the parent's whole lower edge with its pivot there too: the zero width delta
    // means exactly the parent's width, and `height` grows upwards from the edge.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Image& rule = ui.Panel(bar.Object(), "Rule", ui.Theme().track);
    rule.SetRaycastTarget(false);
    engine::RectTransform& ruleRect = rule.Transform();
    ruleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With its pivot at the top, the 2-unit line lies inside the bar and adds nothing to `height`.
    ruleRect.SetPivot({0.5f, 1.0f});
    ruleRect.SetSizeDelta({0.0f, 2.0f});
    return bar;
}

}  // namespace catalogue
