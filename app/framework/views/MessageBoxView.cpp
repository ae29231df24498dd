/*
 * Builds the message box as a card of fixed size: a title at the top, a scrolling text below it
 * and an OK button at the bottom, with a loading ring over the text area. The areas are worked out
 * from the same constants, so a changed height moves its neighbours too. Title and text start
 * empty and carry TextLocalization components, which the container on the root exposes together
 * with the other parts.
 */
#include "app/framework/views/MessageBoxView.h"

#include "app/framework/MessageBoxElementsContainer.h"
#include "app/framework/RoundingLoadingElement.h"
#include "app/framework/views/BoxViewParts.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::GameObject;

constexpr float BoxWidth = 920.0f;
constexpr float BoxHeight = 1240.0f;
constexpr float Padding = 56.0f;
constexpr float ButtonHeight = 120.0f;
constexpr float TitleHeight = 72.0f;

GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "MessageBox", PageKind::Overlay);
    auto* view = root.AddComponent<MessageBoxElementsContainer>();
    // A box is part of its page: closing it shows no interstitial (an answer that leads on to an
    // ad would otherwise bring two in a row).
    view->isShowInterAdAfterHide = false;
    view->backgroundButton = &DimmedBackgroundButton(ui, root);

    engine::Image& card = BoxCard(ui, root, BoxWidth);
    // BoxCard leaves the height at 0, and the parts below are placed by insets from the card's
    // edges, so it needs a fixed height here.
    card.Transform().SetSizeDelta({BoxWidth, BoxHeight});

    // The button's margin, its height and a gap: 56 + 120 + 40 = 216.
    const float textBottom = Padding + ButtonHeight + 40.0f;
    engine::ScrollRect& scroll = ui.VerticalList(card.Object(), "TextScroll", 0.0f, 0.0f);
    // The top inset is 56 + 72 + 24 = 152, which leaves 1240 - 216 - 152 = 872 for the visible
    // text.
    engine::Stretch(scroll.Transform(), Padding, textBottom, Padding,
                    Padding + TitleHeight + 24.0f);
    // A clamped list stops at its ends instead of being dragged past them.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // The text hangs under the list's content, not under the scroll object itself, so that it
    // moves when scrolled.
    engine::Text& text = ui.Label(scroll.Content()->Object(), "Text", "", 40.0f, ui.Theme().text,
                                  engine::TextAnchor::UpperLeft);
    text.SetWordWrap(true);
    text.SetLineSpacing(1.2f);
    view->text = text.Object().AddComponent<TextLocalization>();
    view->textScrollRect = &scroll;

    engine::Text& title = ui.Label(card.Object(), "Title", "", 52.0f, ui.Theme().text,
                                   engine::TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::PlaceTopLeft(title.Transform(), Padding, Padding, BoxWidth - 2.0f * Padding,
                         TitleHeight);
    view->title = title.Object().AddComponent<TextLocalization>();

    engine::Image& ring =
        ui.RadialProgress(card.Object(), "LoadingElement", 120.0f, ui.Theme().primary);
    // Measured from the card's centre, this is the middle of the space above textBottom: (216 +
    // 1240) / 2 = 728 from the bottom edge, which is 108 above the centre at 620.
    ring.Transform().SetAnchoredPosition({0.0f, textBottom / 2.0f});
    auto* spinner = ring.Object().AddComponent<RoundingLoadingElement>();
    spinner->image = &ring;
    view->loadingElement = spinner;

    engine::Button& ok =
        LocalizedButton(ui, card.Object(), "OkButton", ButtonStyle::Filled, "OK", "OK");
    engine::RectTransform& okRect = ok.Transform();
    okRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // With the pivot on the bottom edge, the offset of Padding is exactly the gap below the
    // button.
    okRect.SetPivot({0.5f, 0.0f});
    okRect.SetSizeDelta({BoxWidth - 2.0f * Padding, ButtonHeight});
    okRect.SetAnchoredPosition({0.0f, Padding});
    view->okButton = &ok;
    return root;
}
}  // namespace

engine::ObjectTemplate MessageBoxViewTemplate() {
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
