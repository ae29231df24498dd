/*
 * Builds the list page's object tree and fills in the AddonsListPageElementsContainer on its root,
 * through which the rest of the page reaches the buttons, the list and the messages. The
 * background and the header's fill hang from the root, while the header, the optional chips' row
 * and the list sit inside the safe zone. The order of building matters: later steps find the
 * header and the list by name, and later siblings lie over earlier ones. Each feature switch adds
 * its own parts and leaves the matching container fields unassigned when off.
 */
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
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "pages/AdaptiveScrollRectForPivot.h"
#include "pages/AddonsListDynamicScrollRectWithNative.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "pages/PullToRefresh.h"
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
// The connection notice's strip.
const Color PullStrip = Color::FromRgb(0x2B3140, 0.94f);

// The spinner row that trails the cards while more records may come; its notice covers the
// spinner while the next records cannot be fetched.
StaticRoundingLoadingElement& AddLoadingRow(engine::UiFactory& ui, GameObject& content,
                                            AddonsListPageElementsContainer& view) {
    // The row, not the ring, carries the spinner component, so `Object()` on the result gives the
    // caller the entire row, which is what has to stay last in the column.
    GameObject& row = ui.Object(content, "LoadingElement");
    row.AddComponent<engine::LayoutOverride>()->SetPreferredHeight(SpinnerRowHeight);
    Image& ring = ui.RadialProgress(row, "Spinner", 88.0f, ui.Theme().primary);
    auto* spinner = row.AddComponent<StaticRoundingLoadingElement>();
    spinner->image = &ring;
    ConnectionNotice& notice = AddConnectionNotice(ui, row);
    // 176 less 28 above and below leaves a notice 120 px tall; added after the ring, it lies over
    // it.
    engine::Stretch(notice.Transform(), 0.0f, 28.0f, 0.0f, 28.0f);
    view.connectionNotice = &notice;
    return *spinner;
}

// The pull's pill: over the list's top, above the cards, in the connection notice's look; it
// slides in from behind the header as the list is pulled.
void AddPullToRefresh(engine::UiFactory& ui, GameObject& list, engine::ScrollRect& scroll,
                      AddonsListPageElementsContainer& view) {
    constexpr float Width = 640.0f;
    constexpr float Height = 96.0f;
    constexpr float RingSize = 52.0f;
    GameObject& holder = ui.Object(list, "PullToRefresh");
    engine::Stretch(holder.Transform());
    // The component sits on the holder, which stays active, and not on the pill, which starts
    // hidden and is switched on and off. The list's mask cuts the pill at the list's top edge, and
    // that makes it seem to come from behind the header.
    auto* pull = holder.AddComponent<PullToRefresh>();
    Image& pill = ui.Panel(holder, "Panel", PullStrip, Height / 2.0f);
    pill.SetRaycastTarget(false);
    engine::RectTransform& rect = pill.Transform();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({Width, Height});
    Image& ring = ui.RadialProgress(pill.Object(), "Ring", RingSize, Color::White());
    ring.SetRaycastTarget(false);
    engine::RectTransform& ringRect = ring.Transform();
    ringRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    ringRect.SetAnchoredPosition({Height / 2.0f, 0.0f});
    engine::Text& line = ui.Label(pill.Object(), "Message", "", 30.0f, Color::White(),
                                  engine::TextAnchor::MiddleCenter, engine::FontWeight::Bold);
    line.SetRaycastTarget(false);
    // The text starts 96 px in, clear of the ring at the left, and ends 48 px before the right
    // edge, where the pill's rounding begins: 640 - 96 - 48 leaves 496 for the message.
    engine::Stretch(line.Transform(), Height, 0.0f, Height / 2.0f, 0.0f);
    pull->scroll = &scroll;
    pull->panel = &pill.Object();
    pull->ring = &ring;
    pull->label = &line;
    pill.Object().SetActive(false);
    view.pullToRefresh = pull;
}

void AddList(engine::UiFactory& ui, GameObject& safeZone, AddonsListPageElementsContainer& view,
             const CatalogueFeatures& features, float top) {
    GameObject& list = ui.Object(safeZone, "AddonsList");
    // `top` is the height of what stands between the header and the list: 120 with the chips' row,
    // 0 without it.
    engine::Stretch(list.Transform(), 0.0f, 0.0f, 0.0f, PageHeaderHeight + top);
    // Catches drags that start between cards.
    list.AddComponent<Image>()->SetColor(Color::Clear());
    list.AddComponent<engine::RectMask2D>();

    GameObject& contentObject = ui.Object(list, "Content");
    engine::RectTransform& content = contentObject.Transform();
    content.StretchToParent();
    auto* column = contentObject.AddComponent<engine::VerticalLayoutGroup>();
    // The 40 px at either side are the margins that AddonsListCardView's CardWidth takes off the
    // screen: 1080 - 80 = 1000. Change both together.
    column->SetPadding({Margin, Margin, CardSpacing, Margin});
    column->SetSpacing(CardSpacing);
    // Rows keep their preferred heights, and the fitter grows the content to their sum with
    // spacing and padding; that height is what there is to scroll.
    column->SetChildForceExpandHeight(false);
    contentObject.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    // The loading row is the content's first child at this point, before there are cards.
    // SetterAsLastSibling is given the row so that it trails the cards added later.
    StaticRoundingLoadingElement& loading = AddLoadingRow(ui, contentObject, view);
    contentObject.AddComponent<SetterAsLastSibling>()->objectToSetLast = &loading.Object();
    view.loadingElement = &loading;

    auto* scroll = list.AddComponent<AdaptiveScrollRectForPivot>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetContent(&content);
    auto* cards = list.AddComponent<AddonsListDynamicScrollRectWithNative>();
    // The cards are built with the page's own switches, so the stars and marks on them agree with
    // what the page offers.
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

    // Placed on the root and not in the safe zone, so the colour also fills the strips that the
    // safe zone leaves out.
    Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());
    AddPageHeaderFill(ui, root);

    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    // The chips' row pushes the list down.
    const float chipsHeight = features.categories ? AddCategoryChips(ui, safeZone, *view) : 0.0f;
    AddList(ui, safeZone, *view, features, chipsHeight);
    // The two tops differ by the chips' height: with categories on, the favourites list starts 120
    // px higher, right under the header; without them both are equal.
    view->listTop = PageHeaderHeight + chipsHeight;
    view->favouritesListTop = PageHeaderHeight;
    // Creates the "Header" object that the lookups below dereference without a check, so it has to
    // come before them, and its "Title" child must keep that name.
    view->menuButton = &AddPageHeader(ui, safeZone, HeaderButton::Menu, "Add-ons", "Add-on");
    view->title = safeZone.Find("Header")->Find("Title")->GetComponent<TextLocalization>();
    if (features.favourites) {
        AddNoFavouritesLine(ui, *safeZone.Find("AddonsList"), *view);
        view->backButton = &AddPageHeaderButton(ui, *safeZone.Find("Header"), HeaderButton::Back);
        // The menu button is the one shown at first; the back button waits hidden in the same
        // header.
        view->backButton->Object().SetActive(false);
    }
    if (features.search) {
        AddSearchToHeader(ui, *safeZone.Find("Header"), *view);
        AddNoMatchesLine(ui, *safeZone.Find("AddonsList"), *view);
    }
    GameObject& list = *safeZone.Find("AddonsList");
    // Added last, so that the pill lies over the cards and over the empty-list messages. It needs
    // the scroll rect that AddList put on the list.
    AddPullToRefresh(ui, list, *list.GetComponent<AdaptiveScrollRectForPivot>(), *view);
    return root;
}
}  // namespace

engine::ObjectTemplate AddonsListPageViewTemplate(const CatalogueFeatures& features) {
    // The parent is ignored: ViewRoot makes the page's root straight from the scene. The switches
    // are copied, as the argument may be a temporary that is gone when the template runs.
    return [features](engine::Scene& scene, GameObject*) -> GameObject& {
        return Build(scene, features);
    };
}

}  // namespace catalogue
