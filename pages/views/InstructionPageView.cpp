/*
 * Builds the short and the long instruction page from one shared Build function, with the view
 * class as its template parameter. The block templates for all three kinds of content are prepared
 * when the page template is made, then copied into each view that Build creates. Build lays the
 * page out as a background, a safe zone and, inside that, the scrolling blocks and the header, and
 * stores the scroll view and buttons in the view's members. The short page differs by its foot
 * bar, which also shortens the scroll area.
 */
#include "pages/views/InstructionPageView.h"

#include <type_traits>
#include <vector>

#include "app/framework/SaveZoneFitter.h"
#include "app/framework/views/PageHeader.h"
#include "app/framework/views/ViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "pages/LongInstructionPageElementsContainer.h"
#include "pages/ShortInstructionPageElementsContainer.h"
#include "pages/views/InstructionBlockViews.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;

constexpr float Margin = 40.0f;
constexpr float BlockSpacing = 32.0f;
constexpr float BottomBarHeight = 184.0f;

// The blocks of each kind of content for one of the two pages.
struct PageBlocks {
    std::vector<engine::ObjectTemplate> addon;
    std::vector<engine::ObjectTemplate> world;
    std::vector<engine::ObjectTemplate> skins;
};

enum class Page { Short, Long };

// Picks the short or long list for each content type and turns it into templates. Those own copies
// of their blocks, so the content file is needed just during this call.
PageBlocks BlocksFor(const InstructionContentFile& content, Page page) {
    const auto of = [&](InstructionType type) {
        const InstructionBlockLists& lists = content.Of(type);
        return InstructionBlockTemplates(page == Page::Short ? lists.shortInstruction
                                                             : lists.longInstruction);
    };
    // The order must match the fields of PageBlocks: all three have the same type, so a swap would
    // compile and show the wrong guide.
    return {of(InstructionType::Addon), of(InstructionType::World), of(InstructionType::Skins)};
}

// A slim bar along the right edge that shows where the page is.
engine::Scrollbar& AddScrollbar(engine::UiFactory& ui, GameObject& blocks) {
    GameObject& track = ui.Object(blocks, "Scrollbar");
    engine::RectTransform& rect = track.Transform();
    // Anchored to the full height of the right edge. The negative size leaves 32 free at each end,
    // and the bar covers 10 to 18 units from the edge, inside the blocks' side margin of 40.
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 0.5f});
    rect.SetSizeDelta({8.0f, -2.0f * BlockSpacing});
    rect.SetAnchoredPosition({-10.0f, 0.0f});
    Image& handle = ui.Panel(track, "Handle", ui.Theme().text.WithAlpha(0.22f), 4.0f);
    handle.SetRaycastTarget(false);
    engine::Stretch(handle.Transform());
    auto* scrollbar = track.AddComponent<engine::Scrollbar>();
    scrollbar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    scrollbar->SetHandleRect(&handle.Transform());
    // With the direction from bottom to top, 1 is the upper end, where reading starts.
    scrollbar->SetValue(1.0f);
    return *scrollbar;
}

// Makes the scrolling area between the header and `bottom`, the height kept free at the foot. The
// outer object clips and receives drags, while its child "Content" holds the blocks and moves.
engine::ScrollRect& AddBlocks(engine::UiFactory& ui, GameObject& safeZone, float bottom) {
    GameObject& blocks = ui.Object(safeZone, "Blocks");
    engine::Stretch(blocks.Transform(), 0.0f, bottom, 0.0f, PageHeaderHeight);
    // Catches drags that start between blocks.
    blocks.AddComponent<Image>()->SetColor(Color::Clear());
    blocks.AddComponent<engine::RectMask2D>();

    GameObject& contentObject = ui.Object(blocks, "Content");
    engine::RectTransform& content = contentObject.Transform();
    // Pinned to the top edge with the pivot there too, so the content grows downwards as blocks
    // are added and its start stays in place.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    auto* column = contentObject.AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({Margin, Margin, BlockSpacing, 2.0f * BlockSpacing});
    column->SetSpacing(BlockSpacing);
    column->SetChildForceExpandHeight(false);
    // Takes the height from the column's preferred size. Without it the content would keep its
    // height of zero and there would be nothing to scroll.
    contentObject.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    auto* scroll = blocks.AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetContent(&content);
    scroll->SetVerticalScrollbar(&AddScrollbar(ui, blocks));
    return *scroll;
}

// The white bar at the foot of the short page with the button to the long instruction.
engine::Button& AddLongInstructionBar(engine::UiFactory& ui, GameObject& safeZone) {
    // The bar is 184 high and the button is inset by 32 above and below, which leaves it 120.
    Image& bar = FootBar(ui, safeZone, "BottomBar", BottomBarHeight);

    engine::Button& button = ui.FilledButton(bar.Object(), "LongInstructionButton", "");
    engine::Stretch(button.Transform(), Margin, 32.0f, Margin, 32.0f);
    // Depends on the factory giving the button a child named "Caption" with a Text on it; a rename
    // there has to be followed here, as the result is used unchecked.
    engine::Text& caption = *button.Object().Find("Caption")->GetComponent<engine::Text>();
    caption.SetText("Step-by-step guide");
    caption.Object().AddComponent<TextLocalization>()->OnAwakeLocalizedTexts = {
        {engine::SystemLanguage::English, "Step-by-step guide"},
        {engine::SystemLanguage::Indonesian, "Panduan langkah demi langkah"},
    };
    return button;
}

// View must have the members set below. The onLongInstructionButton member is touched for the
// short page's class alone, so the long page's class does not need it.
template <class View>
GameObject& Build(engine::Scene& scene, const char* name, const PageBlocks& blocks,
                  const char* english, const char* indonesian) {
    engine::UiFactory ui(scene);
    GameObject& root = ViewRoot(scene, name, PageKind::FullScreen);
    auto* view = root.AddComponent<View>();
    // A guide is read between two tasks, not after one: no interstitial follows it.
    view->isShowInterAdAfterHide = false;
    view->mcaddonContentTemplateElements = blocks.addon;
    view->mcworldContentTemplateElements = blocks.world;
    view->mcskinsContentTemplateElements = blocks.skins;

    // The background and the header's fill hang from the root, not from the safe zone, so they can
    // reach the screen's edges while the content keeps within the safe area.
    Image& background = ui.Panel(root, "Background", ui.Theme().background);
    engine::Stretch(background.Transform());
    AddPageHeaderFill(ui, root);

    GameObject& safeZone = ui.Object(root, "SafeZone");
    engine::Stretch(safeZone.Transform());
    safeZone.AddComponent<SaveZoneFitter>();
    // Known at compile time from the view's class. It decides both the space kept free below the
    // blocks, 184 or 0, and whether the bar is built, so the two cannot disagree.
    constexpr bool HasBottomBar = std::is_same_v<View, ShortInstructionPageElementsContainer>;
    view->textScrollRect = &AddBlocks(ui, safeZone, HasBottomBar ? BottomBarHeight : 0.0f);
    if constexpr (HasBottomBar) {
        view->onLongInstructionButton = &AddLongInstructionBar(ui, safeZone);
    }
    view->backButton = &AddPageHeader(ui, safeZone, HeaderButton::Menu, english, indonesian);
    return root;
}

}  // namespace

engine::ObjectTemplate ShortInstructionPageViewTemplate(const InstructionContentFile& content) {
    // Made once, so every view built from this template shares the blocks' pictures.
    PageBlocks blocks = BlocksFor(content, Page::Short);
    // The parent argument is ignored; ViewRoot creates the page's root from the scene.
    return [blocks = std::move(blocks)](engine::Scene& scene, GameObject*) -> GameObject& {
        return Build<ShortInstructionPageElementsContainer>(scene, "ShortInstructionPage", blocks,
                                                            "How to install", "Cara memasang");
    };
}

engine::ObjectTemplate LongInstructionPageViewTemplate(const InstructionContentFile& content) {
    PageBlocks blocks = BlocksFor(content, Page::Long);
    return [blocks = std::move(blocks)](engine::Scene& scene, GameObject*) -> GameObject& {
        return Build<LongInstructionPageElementsContainer>(scene, "LongInstructionPage", blocks,
                                                           "Step by step", "Panduan lengkap");
    };
}

}  // namespace catalogue
