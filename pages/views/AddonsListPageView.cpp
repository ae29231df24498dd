#include "pages/views/AddonsListPageView.h"

#include "app/views/ViewParts.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "pages/AddonsListDynamicScrollRectWithNative.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "pages/SaveZoneFitter.h"
#include "pages/SetterAsLastSibling.h"
#include "pages/StaticRoundingLoadingElement.h"
#include "pages/views/AddonsListCardView.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;

constexpr float HeaderHeight = 176.0f;
constexpr float Margin = 40.0f;
constexpr float CardSpacing = 32.0f;
constexpr float MenuButtonSize = 120.0f;
constexpr float SpinnerRowHeight = 176.0f;

// The top of the safe area as a fraction of the screen height (1 without a notch).
float SafeTop() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    return SaveZoneFitter::SafeAnchors(engine::Screen::SafeArea(), screen,
                                       SaveZoneFitter::kStandardBannerHeight)
        .max.y;
}

// The bar colour reaches from the screen's top edge, behind the status bar, to the header's foot.
void AddHeaderFill(engine::UiFactory& ui, GameObject& root) {
    Image& fill = ui.Panel(root, "HeaderFill", ui.Theme().primary);
    fill.SetRaycastTarget(false);
    engine::RectTransform& rect = fill.Transform();
    rect.SetAnchors({0.0f, SafeTop()}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, HeaderHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// A round, faintly lit button with a hamburger icon of three rounded bars.
engine::Button& AddMenuButton(engine::UiFactory& ui, GameObject& header) {
    Image& background = ui.Panel(header, "MenuButton", Color::FromRgb(0xFFFFFF, 0.14f));
    background.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(MenuButtonSize)));
    engine::RectTransform& rect = background.Transform();
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({MenuButtonSize, MenuButtonSize});
    rect.SetAnchoredPosition({24.0f, 0.0f});
    auto* button = background.Object().AddComponent<engine::Button>();
    button->SetTargetGraphic(&background);
    for (int i = 0; i < 3; ++i) {
        Image& bar = ui.Panel(background.Object(), "Bar", ui.Theme().onPrimary, 4.0f);
        bar.SetRaycastTarget(false);
        bar.Transform().SetSizeDelta({56.0f, 8.0f});
        bar.Transform().SetAnchoredPosition({0.0f, 18.0f * static_cast<float>(1 - i)});
    }
    return *button;
}

void AddHeader(engine::UiFactory& ui, GameObject& safeZone, AddonsListPageElementsContainer& view) {
    GameObject& header = ui.Object(safeZone, "Header");
    engine::RectTransform& rect = header.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, HeaderHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    view.menuButton = &AddMenuButton(ui, header);

    const float titleLeft = 24.0f + MenuButtonSize + 24.0f;
    engine::Text& title = LocalizedLabel(ui, header, "Title", "Add-ons", "Add-on",
                                         ui.Theme().titleSize, ui.Theme().onPrimary,
                                         engine::TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    engine::RectTransform& titleRect = title.Transform();
    titleRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    titleRect.SetPivot({0.0f, 0.5f});
    titleRect.SetSizeDelta({-(titleLeft + Margin), 80.0f});
    titleRect.SetAnchoredPosition({titleLeft, 0.0f});
}

// The spinner row that trails the cards while more records may come.
StaticRoundingLoadingElement& AddLoadingRow(engine::UiFactory& ui, GameObject& content) {
    GameObject& row = ui.Object(content, "LoadingElement");
    row.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(SpinnerRowHeight);
    Image& ring = ui.RadialProgress(row, "Spinner", 88.0f, ui.Theme().primary);
    auto* spinner = row.AddComponent<StaticRoundingLoadingElement>();
    spinner->image = &ring;
    return *spinner;
}

void AddList(engine::UiFactory& ui, GameObject& safeZone, AddonsListPageElementsContainer& view) {
    GameObject& list = ui.Object(safeZone, "AddonsList");
    engine::Stretch(list.Transform(), 0.0f, 0.0f, 0.0f, HeaderHeight);
    // Catches drags that start between cards.
    list.AddComponent<Image>()->SetColor(Color::Clear());
    list.AddComponent<engine::RectMask2D>();

    GameObject& contentObject = ui.Object(list, "Content");
    engine::RectTransform& content = contentObject.Transform();
    content.StretchToParent();
    auto* column = contentObject.AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({Margin, Margin, CardSpacing, Margin});
    column->SetSpacing(CardSpacing);
    column->SetChildForceExpandHeight(false);
    contentObject.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    StaticRoundingLoadingElement& loading = AddLoadingRow(ui, contentObject);
    contentObject.AddComponent<SetterAsLastSibling>()->objectToSetLast = &loading.Object();
    view.loadingElement = &loading;

    auto* scroll = list.AddComponent<AdaptiveScrollRectForPivot>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetContent(&content);
    auto* cards = list.AddComponent<AddonsListDynamicScrollRectWithNative>();
    cards->cardTemplate = AddonsListCardViewTemplate();
    view.addonsScrollRect = cards;
}

GameObject& Build(engine::Scene& scene) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, "AddonsListPage", PageKind::FullScreen);
    auto* view = root.AddComponent<AddonsListPageElementsContainer>();
    // The list is the bottom page of the app: closing it by the back key would leave an empty
    // screen with no way on.
    view->isHideByEscape = false;

    Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());
    AddHeaderFill(ui, root);

    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    AddList(ui, safeZone, *view);
    AddHeader(ui, safeZone, *view);
    return root;
}
}  // namespace

engine::ObjectTemplate AddonsListPageViewTemplate() {
    return [](engine::Scene& scene, GameObject*) -> GameObject& { return Build(scene); };
}

}  // namespace catalogue
