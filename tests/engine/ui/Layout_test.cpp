/*
 * Checks how layout groups size and place children, and when a change leads to a new layout pass.
 * The table-driven part builds a group in its own scene for each case, rebuilds once and compares
 * world rects. The other tests share a 1000 x 2000 root, change lists under it and call the
 * rebuilder by hand, since no frame loop runs here; sizes are read only after such a call. Two
 * small components stand in for content of fixed size and count passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Reports fixed sizes, like a picture or a text would.
class FixedElement : public Component, public ILayoutElement {
public:
    // Only the preferred sizes are given. Minimum and flexible sizes come from the interface's
    // defaults, which the priority test reads as 0.
    FixedElement(float preferredWidth, float preferredHeight)
        : _width(preferredWidth), _height(preferredHeight) {}
    float PreferredWidth() const override { return _width; }
    float PreferredHeight() const override { return _height; }

private:
    float _width;
    float _height;
};

// Counts the layout passes that reach its object.
class CountingController : public Component, public ILayoutController {
public:
    // A pass runs both axes, so counting just the horizontal half makes one pass count once.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

struct ChildCase {
    float minSize;        // along the group's axis
    float preferredSize;  // along the group's axis; also the cross-axis preferred size
    float flexibleSize;   // along the group's axis; -1 = not flexible
    Vector2 ownSize;      // used when the group does not control sizes
};

// One group setup with its children and the rects they should get. expected needs one rect per
// child, in creation order even when the arrangement is reversed, because the check indexes it by
// child.
struct GroupCase {
    const char* name;
    Axis axis;
    LayoutGroup::Padding padding;
    float spacing;
    TextAnchor alignment;
    bool controlSize;
    bool forceExpand;
    bool reverse;
    Vector2 groupSize;
    std::vector<ChildCase> children;
    std::vector<Rect> expected;  // world rects; the group's bottom-left corner is at the origin
};

// Sizing works in three ways. With room to spare, children get their preferred sizes and flexible
// ones share the rest by weight: 1000 - 10 - 290 leaves 700, so weights 1 and 3 add 175 and 525
// and give 275 and 715. With too little room, they lie between minimum and preferred: two of 50 to
// 100 in 150 get 75 each. Without size control their own sizes stand.
class GroupArithmetic : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupArithmetic, PlacesChildren) {
    const GroupCase& c = GetParam();
    Scene scene;
    GameObject& groupObject = scene.CreateObject("group");
    RectTransform& groupRect = groupObject.Transform();
    // A zero pivot puts the group's bottom-left corner at the origin, so expected rects can be
    // read as offsets within the group.
    groupRect.SetPivot({0.0f, 0.0f});
    groupRect.SetSizeDelta(c.groupSize);
    // The two branches have unrelated pointer types; casting one to the shared base lets the other
    // convert to it.
    HorizontalOrVerticalLayoutGroup* group =
        c.axis == Axis::Vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                       groupObject.AddComponent<VerticalLayoutGroup>())
                                 : groupObject.AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    // One flag drives both axes here, as does the one for force expand below.
    group->SetChildControlWidth(c.controlSize);
    group->SetChildControlHeight(c.controlSize);
    group->SetChildForceExpandWidth(c.forceExpand);
    group->SetChildForceExpandHeight(c.forceExpand);
    group->SetReverseArrangement(c.reverse);

    std::vector<GameObject*> children;
    for (std::size_t i = 0; i < c.children.size(); ++i) {
        const ChildCase& wanted = c.children[i];
        GameObject& child = scene.CreateObject("child" + std::to_string(i), &groupObject);
        // The rebuild overwrites this size when the group controls sizes, so it matters just in
        // the cases that turn control off.
        child.Transform().SetSizeDelta(wanted.ownSize);
        auto* sizes = child.AddComponent<LayoutOverride>();
        // Minimum and flexible sizes go on the group's axis only, while the preferred size is set
        // on both, so a child is square unless it is stretched, squeezed or expanded.
        if (c.axis == Axis::Vertical) {
            sizes->SetMinHeight(wanted.minSize);
            sizes->SetPreferredHeight(wanted.preferredSize);
            sizes->SetFlexibleHeight(wanted.flexibleSize);
            sizes->SetPreferredWidth(wanted.preferredSize);
        } else {
            sizes->SetMinWidth(wanted.minSize);
            sizes->SetPreferredWidth(wanted.preferredSize);
            sizes->SetFlexibleWidth(wanted.flexibleSize);
            sizes->SetPreferredHeight(wanted.preferredSize);
        }
        children.push_back(&child);
    }
    LayoutRebuilder::RebuildDirty();

    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        const Rect world = children[i]->Transform().WorldRect();
        EXPECT_NEAR(world.x, c.expected[i].x, 1e-3f);
        EXPECT_NEAR(world.y, c.expected[i].y, 1e-3f);
        EXPECT_NEAR(world.width, c.expected[i].width, 1e-3f);
        EXPECT_NEAR(world.height, c.expected[i].height, 1e-3f);
        // The group re-anchors the children it places to its top-left corner. Later tests use this
        // anchor to tell placed children from untouched ones.
        EXPECT_EQ(children[i]->Transform().AnchorMin(), (Vector2{0.0f, 1.0f}));
    }
}

const LayoutGroup::Padding GroupPadding{10.0f, 20.0f, 30.0f, 40.0f};  // left, right, top, bottom
// Preferred sizes 100, 200 and 50 add up to 350, or 360 with two gaps of 5. The own sizes differ
// from them, so a case shows which of the two the group used.
const std::vector<ChildCase> Three{{0.0f, 100.0f, -1.0f, {100.0f, 100.0f}},
                                   {0.0f, 200.0f, -1.0f, {120.0f, 80.0f}},
                                   {0.0f, 50.0f, -1.0f, {80.0f, 60.0f}}};

// Tops are counted down from 1000. With preferred sizes the first child lies at 1000 - 30 - 100 =
// 870 and the next at 870 - 5 - 200 = 665. Centred across, a width of 100 in the inner 370 starts
// at 10 + 270 / 2 = 145. Force expand adds 570 / 3 = 190 to each height, so the last child ends
// exactly on the bottom padding of 40. Reversed, the last child is on top, at 1000 - 50 = 950.
// Lower right, a row of 310 ends at 980 and so starts at 670.
INSTANTIATE_TEST_SUITE_P(
    Layout, GroupArithmetic,
    ::testing::Values(
        // Vertical, 400 x 1000: rows start below the top padding, 5 apart.
        GroupCase{"VerticalPreferredSizes",
                  Axis::Vertical,
                  GroupPadding,
                  5.0f,
                  TextAnchor::UpperLeft,
                  true,
                  false,
                  false,
                  {400.0f, 1000.0f},
                  Three,
                  {{10, 870, 100, 100}, {10, 665, 200, 200}, {10, 610, 50, 50}}},
        // Block of 360 + 70 padding centred in 1000: starts 30 + 570 / 2 below the top.
        GroupCase{"VerticalCentred",
                  Axis::Vertical,
                  GroupPadding,
                  5.0f,
                  TextAnchor::MiddleCenter,
                  true,
                  false,
                  false,
                  {400.0f, 1000.0f},
                  Three,
                  {{145, 585, 100, 100}, {95, 380, 200, 200}, {170, 325, 50, 50}}},
        // Force expand shares the 570 surplus equally and fills the inner width.
        GroupCase{"VerticalForceExpand",
                  Axis::Vertical,
                  GroupPadding,
                  5.0f,
                  TextAnchor::UpperLeft,
                  true,
                  true,
                  false,
                  {400.0f, 1000.0f},
                  Three,
                  {{10, 680, 370, 290}, {10, 285, 370, 390}, {10, 40, 370, 240}}},
        // Without size control the children keep their own sizes and are only stacked.
        GroupCase{"VerticalOwnSizes",
                  Axis::Vertical,
                  GroupPadding,
                  5.0f,
                  TextAnchor::UpperRight,
                  false,
                  false,
                  false,
                  {400.0f, 1000.0f},
                  Three,
                  {{280, 870, 100, 100}, {260, 785, 120, 80}, {300, 720, 80, 60}}},
        GroupCase{"VerticalReversed",
                  Axis::Vertical,
                  {},
                  0.0f,
                  TextAnchor::UpperLeft,
                  true,
                  false,
                  true,
                  {400.0f, 1000.0f},
                  Three,
                  {{0, 650, 100, 100}, {0, 750, 200, 200}, {0, 950, 50, 50}}},
        // Too little room: sizes go from min towards preferred by the same fraction (here half).
        GroupCase{"VerticalBetweenMinAndPreferred",
                  Axis::Vertical,
                  {},
                  0.0f,
                  TextAnchor::UpperLeft,
                  true,
                  false,
                  false,
                  {400.0f, 150.0f},
                  {{50.0f, 100.0f, -1.0f, {}}, {50.0f, 100.0f, -1.0f, {}}},
                  {{0, 75, 100, 75}, {0, 0, 100, 75}}},
        // Horizontal, 1000 x 400: flexible weights 1 and 3 share the 700 surplus.
        GroupCase{"HorizontalFlexibleWeights",
                  Axis::Horizontal,
                  {},
                  10.0f,
                  TextAnchor::UpperLeft,
                  true,
                  false,
                  false,
                  {1000.0f, 400.0f},
                  {{0.0f, 100.0f, 1.0f, {}}, {0.0f, 190.0f, 3.0f, {}}},
                  {{0, 300, 275, 100}, {285, 210, 715, 190}}},
        GroupCase{"HorizontalOwnSizesLowerRight",
                  Axis::Horizontal,
                  GroupPadding,
                  5.0f,
                  TextAnchor::LowerRight,
                  false,
                  false,
                  false,
                  {1000.0f, 400.0f},
                  Three,
                  {{670, 40, 100, 100}, {775, 40, 120, 80}, {900, 40, 80, 60}}}),
    [](const ::testing::TestParamInfo<GroupCase>& param) { return std::string(param.param.name); });

class LayoutTest : public ::testing::Test {
protected:
    // A top-anchored list content like the one a vertical scroll view holds.
    GameObject& MakeList(float spacing) {
        GameObject& list = scene.CreateObject("list", &root);
        list.Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        list.Transform().SetPivot({0.5f, 1.0f});
        // With anchors stretched across the root, a zero delta makes the list as wide as the root.
        // The height is left for the fitter to fill in.
        list.Transform().SetSizeDelta({0.0f, 0.0f});
        auto* group = list.AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(spacing);
        // Rows keep their preferred heights instead of sharing spare room, so the sums in the
        // tests are exact.
        group->SetChildForceExpandHeight(false);
        // The group reports the height its rows need and the fitter gives the list that height;
        // neither does both.
        list.AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        return list;
    }
    GameObject& AddRow(GameObject& list, float height) {
        GameObject& row = scene.CreateObject("row", &list);
        row.AddComponent<LayoutOverride>()->SetPreferredHeight(height);
        return row;
    }
    void SetUp() override {
        root.Transform().SetSizeDelta({1000.0f, 2000.0f});
        // Settles the root's own changes first, so a test's rebuild starts with nothing left over
        // from the setup.
        LayoutRebuilder::RebuildDirty();
    }

    Scene scene;
    // Initialised from scene, which therefore has to be declared before it.
    GameObject& root = scene.CreateObject("root");
};

TEST_F(LayoutTest, ContentSizeFitterFollowsChildren) {
    GameObject& list = MakeList(10.0f);
    AddRow(list, 100.0f);
    GameObject& second = AddRow(list, 200.0f);
    LayoutRebuilder::RebuildDirty();
    // 100 + 200 and one gap of 10. The third row brings 50 and another gap, for 370.
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 310.0f);
    EXPECT_FLOAT_EQ(list.Transform().Size().x, 1000.0f);

    AddRow(list, 50.0f);
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 370.0f);
    // The top edge stays put while the list grows downwards.
    EXPECT_FLOAT_EQ(list.Transform().WorldRect().Max().y, root.Transform().WorldRect().Max().y);

    second.SetActive(false);
    LayoutRebuilder::RebuildDirty();
    // An inactive row gives up its gap as well as its height: 100 + 10 + 50.
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 160.0f);
}

TEST_F(LayoutTest, AFitterAtLeastItsParentsSizeGrowsOnlyPastIt) {
    GameObject& list = MakeList(0.0f);
    list.GetComponent<ContentSizeFitter>()->SetAtLeastParentSize(true);
    AddRow(list, 1500.0f);
    LayoutRebuilder::RebuildDirty();
    // The rows need 1500, less than the root's 2000, so the parent's height wins; with 800 more
    // they need 2300 and the fitter follows them.
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 2000.0f) << "shorter than the parent";
    AddRow(list, 800.0f);
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 2300.0f);
}

TEST_F(LayoutTest, RebuildsOnlyWhenSomethingChanged) {
    GameObject& list = MakeList(0.0f);
    // Sits on the list itself, so it counts the passes that reach this group.
    auto* counter = list.AddComponent<CountingController>();
    GameObject& first = AddRow(list, 100.0f);
    GameObject& second = AddRow(list, 100.0f);
    LayoutRebuilder::RebuildDirty();
    ASSERT_EQ(counter->passes, 1);

    // The pass resized the list itself; that must not schedule another pass.
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(counter->passes, 1);

    first.GetComponent<LayoutOverride>()->SetPreferredHeight(100.0f);
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(counter->passes, 1) << "setting the same value is no change";

    // Only the order changes and no size does, yet the rows must be placed anew.
    second.SetAsFirstSibling();
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(counter->passes, 2);

    // Several changes in one frame make one pass.
    list.GetComponent<VerticalLayoutGroup>()->SetSpacing(5.0f);
    first.GetComponent<LayoutOverride>()->SetPreferredHeight(150.0f);
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(counter->passes, 3);
    // 150 + 100 and the new gap of 5, so the single pass took in both changes.
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 255.0f);
}

TEST_F(LayoutTest, ChangeInsideNestedGroupRebuildsFromOutermostGroup) {
    GameObject& list = MakeList(0.0f);
    auto* counter = list.AddComponent<CountingController>();
    AddRow(list, 100.0f);
    GameObject& section = scene.CreateObject("section", &list);
    section.AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject& inner = AddRow(section, 40.0f);
    LayoutRebuilder::RebuildDirty();
    ASSERT_FLOAT_EQ(list.Transform().Size().y, 140.0f);
    // Kept as a baseline, because the test is about the one pass that the inner change adds.
    const int passes = counter->passes;

    // The row belongs to the section, but the section's height feeds the list's. Starting at the
    // section alone would leave the list at 140; starting at the list gives 100 + 60, and in one
    // pass rather than one per group.
    inner.GetComponent<LayoutOverride>()->SetPreferredHeight(60.0f);
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(counter->passes, passes + 1);
    EXPECT_FLOAT_EQ(section.Transform().Size().y, 60.0f);
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 160.0f);
}

// A frame with a fitter but no layout element of its own is a root apart from the group in it,
// yet rebuilding the frame also places the group's children: from the children it has now.
TEST_F(LayoutTest, GroupUnderFitterOnlyObjectPlacesItsCurrentChildren) {
    GameObject& frame = scene.CreateObject("frame", &root);
    auto* fitter = frame.AddComponent<ContentSizeFitter>();
    GameObject& list = scene.CreateObject("list", &frame);
    list.Transform().SetSizeDelta({400.0f, 400.0f});
    list.AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject& moved = AddRow(list, 100.0f);
    GameObject& destroyed = AddRow(list, 100.0f);
    AddRow(list, 100.0f);
    LayoutRebuilder::RebuildDirty();

    GameObject& elsewhere = scene.CreateObject("elsewhere", &root);
    moved.SetParent(&elsewhere, ParentPlacement::KeepLocal);
    // The earlier pass anchored this row to its group's top-left. Central anchors and an odd
    // position make any later placement by the old group visible in the checks below.
    moved.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    moved.Transform().SetAnchoredPosition({7.0f, 9.0f});
    scene.Destroy(destroyed);
    // Flushed before the rebuild, so the second row is really gone when the group goes through its
    // children; a child list kept from the earlier pass would still refer to it.
    scene.FlushDestroyed();
    // The frame is shallower than the list, so its pass runs first.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::RebuildDirty();

    EXPECT_EQ(moved.Transform().AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(moved.Transform().AnchoredPosition(), (Vector2{7.0f, 9.0f}));
}

TEST_F(LayoutTest, ImmediateRebuildGivesSizesAtOnce) {
    GameObject& list = MakeList(0.0f);
    AddRow(list, 120.0f);
    // Works on the given list straight away, without waiting for RebuildDirty, for code that needs
    // a size in the same frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list.Transform());
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 120.0f);
}

TEST_F(LayoutTest, IgnoredChildIsLeftWhereItIs) {
    GameObject& list = MakeList(0.0f);
    AddRow(list, 100.0f);
    GameObject& badge = scene.CreateObject("badge", &list);
    badge.Transform().SetAnchoredPosition({33.0f, 44.0f});
    badge.AddComponent<LayoutOverride>()->SetIgnoreLayout(true);
    AddRow(list, 100.0f);
    LayoutRebuilder::RebuildDirty();
    // The two rows alone make 200; the badge between them adds neither height nor a gap.
    EXPECT_FLOAT_EQ(list.Transform().Size().y, 200.0f);
    EXPECT_EQ(badge.Transform().AnchoredPosition(), (Vector2{33.0f, 44.0f}));
    // Still the anchors it was created with; a placed child would have (0, 1).
    EXPECT_EQ(badge.Transform().AnchorMin(), (Vector2{0.5f, 0.5f}));
}

TEST_F(LayoutTest, UtilityCombinesElementsByPriority) {
    GameObject& object = scene.CreateObject("picture", &root);
    object.AddComponent<FixedElement>(300.0f, 200.0f);
    RectTransform& rect = object.Transform();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 300.0f);

    auto* sizes = object.AddComponent<LayoutOverride>();
    // The override component is present but nothing is set on it, so the question passes on to the
    // fixed element and its 300.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 300.0f) << "unset values fall through";
    sizes->SetPreferredWidth(100.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 100.0f) << "higher priority wins";
    sizes->SetMinWidth(150.0f);
    // Minimum and preferred are settled separately and then combined: the larger of 150 and 100 is
    // reported.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 150.0f) << "never below min";
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 200.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleHeight(rect), 0.0f);
    // A disabled component no longer counts, so the width returns to 300 and the minimum of 150
    // goes with it.
    sizes->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 300.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rect), 0.0f);
}

}  // namespace
}  // namespace engine
