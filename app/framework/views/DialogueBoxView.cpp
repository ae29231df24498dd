/*
 * Builds the dialogue box as a dimmed overlay with a card whose height follows its content. A
 * column stacks the question, the native ad and the answer row in the order they are created here,
 * and the fitter sizes the card from their preferred heights, so a new child has to report one.
 * The container component on the root collects pointers to the parts that a page fills and binds.
 */
#include "app/framework/views/DialogueBoxView.h"

#include "app/framework/DialogueBoxElementsContainer.h"
#include "app/framework/NativeComponentsContainer.h"
#include "app/framework/views/BoxViewParts.h"
#include "app/framework/views/NativeAdView.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::GameObject;

constexpr float BoxWidth = 920.0f;
constexpr float Padding = 56.0f;
constexpr float ButtonHeight = 120.0f;

GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "DialogueBox", PageKind::Overlay);
    auto* view = root.AddComponent<DialogueBoxElementsContainer>();
    // A box is part of its page: closing it shows no interstitial (an answer that leads on to an
    // ad would otherwise bring two in a row).
    view->isShowInterAdAfterHide = false;
    view->backgroundButton = &DimmedBackgroundButton(ui, root);

    // The card grows with the question: a column of question, then the answer row.
    engine::Image& card = BoxCard(ui, root, BoxWidth);
    auto* column = card.Object().AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({Padding, Padding, Padding, Padding});
    column->SetSpacing(48.0f);
    // Spare height is not shared out among the children, so they keep their preferred heights.
    column->SetChildForceExpandHeight(false);
    // BoxCard leaves the height at 0; the fitter replaces it with the column's preferred height,
    // which includes the padding of 56 at both ends and the 48 between neighbours.
    card.Object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    engine::Text& question = ui.Label(card.Object(), "Text", "", 44.0f, ui.Theme().text,
                                      engine::TextAnchor::MiddleCenter);
    question.SetWordWrap(true);
    question.SetLineSpacing(1.15f);
    view->text = question.Object().AddComponent<TextLocalization>();

    // The compact ad view is 808 wide, exactly the inside of this card: 920 - 2 * 56. A change to
    // BoxWidth or Padding needs the same change in that view's metrics.
    engine::GameObject& native =
        scene.Instantiate(NativeAdViewTemplate(NativeAdLayout::Compact), &card.Object());
    view->nativeContainer = native.GetComponent<NativeComponentsContainer>();

    GameObject& answers = ui.Object(card.Object(), "Answers");
    // States the row's height to the column, so it does not depend on what the buttons report.
    answers.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(ButtonHeight);
    auto* row = answers.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(32.0f);
    view->noButton = &LocalizedButton(ui, answers, "NoButton", ButtonStyle::Tonal, "No", "Tidak");
    view->yesButton = &LocalizedButton(ui, answers, "YesButton", ButtonStyle::Filled, "Yes", "Ya");
    for (engine::Button* button : {view->noButton, view->yesButton}) {
        auto* size = button->Object().AddComponent<engine::LayoutOverride>();
        // Zero preferred width with equal flexible shares makes the buttons equally wide whatever
        // their captions: (808 - 32) / 2 = 388 each.
        size->SetPreferredWidth(0.0f);
        size->SetFlexibleWidth(1.0f);
    }
    return root;
}
}  // namespace

engine::ObjectTemplate DialogueBoxViewTemplate() {
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
