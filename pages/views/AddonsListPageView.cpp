#include "pages/views/AddonsListPageView.h"

#include "app/framework/ConnectionNotice.h"
#include "app/framework/SaveZoneFitter.h"
#include "app/framework/StaticRoundingLoadingElement.h"
#include "app/framework/views/ConnectionNoticeView.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "pages/AddonsListDynamicScrollRectWithNative.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "pages/SetterAsLastSibling.h"
#include "pages/views/AddonsListCardView.h"
#include "pages/views/AddonsListSearchBar.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;

constexpr float Margin = 40.0f;
constexpr float CardSpacing = 32.0f;
constexpr float SpinnerRowHeight = 176.0f;

// The spinner row that trails the cards while more records may come; its notice covers the
// spinner while the next records cannot be fetched.
StaticRoundingLoadingElement& AddLoadingRow(engine::UiFactory& ui, GameObject& content,
                                            AddonsListPageElementsContainer& view) {
    GameObject& row = ui.Object(content, "LoadingElement");
    row.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(SpinnerRowHeight);
    Image& ring = ui.RadialProgress(row, "Spinner", 88.0f, ui.Theme().primary);
    auto* spinner = row.AddComponent<StaticRoundingLoadingElement>();
    spinner->image = &ring;
    ConnectionNotice& notice = AddConnectionNotice(ui, row);
    engine::Stretch(notice.Transform(), 0.0f, 28.0f, 0.0f, 28.0f);
    view.connectionNotice = &notice;
    return *spinner;
}

void AddList(engine::UiFactory& ui, GameObject& safeZone, AddonsListPageElementsContainer& view,
             const CatalogueFeatures& features, float top) {
    GameObject& list = ui.Object(safeZone, "AddonsList");
    engine::Stretch(list.Transform(), 0.0f, 0.0f, 0.0f, PageHeaderHeight + top);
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

    StaticRoundingLoadingElement& loading = AddLoadingRow(ui, contentObject, view);
    contentObject.AddComponent<SetterAsLastSibling>()->objectToSetLast = &loading.Object();
    view.loadingElement = &loading;

    auto* scroll = list.AddComponent<AdaptiveScrollRectForPivot>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetContent(&content);
    auto* cards = list.AddComponent<AddonsListDynamicScrollRectWithNative>();
    cards->cardTemplate = AddonsListCardViewTemplate(features);
    view.addonsScrollRect = cards;
}

GameObject& Build(engine::Scene& scene, const CatalogueFeatures& features) {
    engine::UiFactory ui(scene);
    GameObject& root =
        ViewRoot(scene, AddonsListPageElementsContainer::ViewName, PageKind::FullScreen);
    auto* view = root.AddComponent<AddonsListPageElementsContainer>();
    // The list is the bottom page of the app: closing it by the back key would leave an empty
    // screen with no way on.
    view->isHideByEscape = false;

    Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());
    AddPageHeaderFill(ui, root);

    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    // The chips' row pushes the list down.
    const float chipsHeight = features.categories ? AddCategoryChips(ui, safeZone, *view) : 0.0f;
    AddList(ui, safeZone, *view, features, chipsHeight);
    view->listTop = PageHeaderHeight + chipsHeight;
    view->favouritesListTop = PageHeaderHeight;
    view->menuButton = &AddPageHeader(ui, safeZone, HeaderButton::Menu, "Add-ons", "Add-on");
    view->title = safeZone.Find("Header")->Find("Title")->GetComponent<TextLocalization>();
    if (features.favourites) {
        AddNoFavouritesLine(ui, *safeZone.Find("AddonsList"), *view);
        view->backButton = &AddPageHeaderButton(ui, *safeZone.Find("Header"), HeaderButton::Back);
        view->backButton->Object().SetActive(false);
    }
    if (features.search) {
        AddSearchToHeader(ui, *safeZone.Find("Header"), *view);
        AddNoMatchesLine(ui, *safeZone.Find("AddonsList"), *view);
    }
    return root;
}
}  // namespace

engine::ObjectTemplate AddonsListPageViewTemplate(const CatalogueFeatures& features) {
    return [features](engine::Scene& scene, GameObject*) -> GameObject& {
        return Build(scene, features);
    };
}

}  // namespace catalogue
