/*
 * Builds one consent row and hands its label, switch and policy button to an AdsToggle component
 * on the row's root as they are made. The template wraps that build in a lambda that captures
 * nothing, so it can be copied and run again, each run making a new row under the parent it is
 * given.
 */
#include "ads/views/AdsToggleView.h"

#include "ads/AdsToggle.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// Has to cover the parts placed from the top: the name takes 28 to 92, the meaning 92 to 144 and
// the policy button 168 to 248, which leaves 24 above the row's foot.
constexpr float RowHeight = 272.0f;

GameObject& Build(engine::Scene& scene, GameObject* parent) {
    engine::UiFactory ui(scene);
    GameObject& row = scene.CreateObject("AdsToggle", parent);
    row.Transform().SetSizeDelta({0.0f, RowHeight});
    auto* toggleRow = row.AddComponent<AdsToggle>();

    engine::Text& name = ui.Label(row, "MediatorText", "", 48.0f, ui.Theme().text,
                                  TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::PlaceTopLeft(name.Transform(), 0.0f, 28.0f, 640.0f, 64.0f);
    toggleRow->mediatorText = &name;
    engine::Text& meaning =
        LocalizedLabel(ui, row, "Meaning", "Personalised ads", "Iklan yang dipersonalisasi", 36.0f,
                       ui.Theme().mutedText, TextAnchor::MiddleLeft);
    engine::PlaceTopLeft(meaning.Transform(), 0.0f, 92.0f, 640.0f, 52.0f);

    engine::Toggle& toggle = ui.Switch(row, "Toggle");
    engine::RectTransform& toggleRect = toggle.Transform();
    // Anchors and pivot share the top right corner, so the switch keeps to the right edge at
    // whatever width the row gets.
    toggleRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    toggleRect.SetPivot({1.0f, 1.0f});
    toggleRect.SetAnchoredPosition({0.0f, -52.0f});
    toggleRow->toggle = &toggle;

    engine::Button& policy = ui.TonalButton(row, "PrivacyPolicyButton", "");
    engine::PlaceTopLeft(policy.Transform(), 0.0f, 168.0f, 440.0f, 80.0f);
    // Relies on TonalButton making a child named Caption that carries a Text; neither lookup is
    // checked for null.
    engine::Text& caption = *policy.Object().Find("Caption")->GetComponent<engine::Text>();
    caption.SetFontSize(34.0f);
    auto* captionTexts = caption.Object().AddComponent<TextLocalization>();
    captionTexts->OnAwakeLocalizedTexts = {
        {engine::SystemLanguage::English, "Privacy policy \xE2\x80\xBA"},
        {engine::SystemLanguage::Indonesian, "Kebijakan privasi \xE2\x80\xBA"},
    };
    toggleRow->privacyPolicyButton = &policy;

    engine::Image& divider = ui.Panel(row, "Divider", Color::FromRgb(0xE6E8EE));
    // A decoration only, so it must not take taps or drags meant for the row.
    divider.SetRaycastTarget(false);
    divider.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    divider.Transform().SetPivot({0.5f, 0.0f});
    divider.Transform().SetSizeDelta({0.0f, 2.0f});
    return row;
}
}  // namespace

engine::ObjectTemplate AdsToggleViewTemplate() {
    return [](engine::Scene& scene, GameObject* parent) -> GameObject& {
        return Build(scene, parent);
    };
}

}  // namespace catalogue
