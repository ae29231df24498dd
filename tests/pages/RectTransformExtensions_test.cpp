/*
 * Checks two layout helpers on transforms in a real scene: one changes the pivot without moving
 * the rectangle, the other lays a target over a source. A case describes a transform as a
 * Placement, which Apply writes to a child of a 1000 by 2000 parent before the helper runs. The
 * results are compared both as raw fields and as world rectangles, because different field values
 * can describe the same rectangle.
 */
#include "pages/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace catalogue {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// The case tables fill this by position and all five fields have the same type, so reordering them
// would change the cases without a compile error.
struct Placement {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 anchoredPosition;
};

// Writes all five values, so a case does not depend on what the transform held before.
void Apply(RectTransform& rect, const Placement& placement) {
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.sizeDelta);
    rect.SetAnchoredPosition(placement.anchoredPosition);
}

// The tolerance is absolute. Floats near 3000 lie about 0.00024 apart, so a few rounding steps
// still pass.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Comparing both corners catches a change of size as well as a shift.
void ExpectNear(const Rect& actual, const Rect& expected, const char* what) {
    ExpectNear(actual.Min(), expected.Min(), what);
    ExpectNear(actual.Max(), expected.Max(), what);
}

class RectTransformExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With coinciding anchors the size delta is the size itself, so the parent measures 1000
        // by 2000. Its position of 30, 70 keeps world coordinates apart from parent-local ones.
        parent.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        parent.Transform().SetPivot({0.0f, 0.0f});
        parent.Transform().SetSizeDelta({1000.0f, 2000.0f});
        parent.Transform().SetAnchoredPosition({30.0f, 70.0f});
    }

    // Members are built in the order they are declared: the scene has to exist before the parent,
    // and the parent before the child.
    engine::Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
};

// One expected offset serves for before and after. It measures how far the rectangle's lower left
// corner lies below and left of the lower anchor, which a change of pivot must not alter.
struct PivotCase {
    const char* name;
    Placement placement;
    Vector2 newPivot;
    Vector2 expectedOffset;  // sizeDelta * pivot - anchoredPosition
};

class PivotWithSamePosition : public RectTransformExtensionsTest,
                              public ::testing::WithParamInterface<PivotCase> {};

TEST_P(PivotWithSamePosition, KeepsTheOffsetAndTheRectangleOnScreen) {
    const PivotCase& c = GetParam();
    RectTransform& rect = child.Transform();
    Apply(rect, c.placement);
    // Proves the getter on known numbers first, since the check after the change relies on it.
    ExpectNear(RectTransformExtensions::GetAnchoredPositionWithPivot(rect), c.expectedOffset,
               "offset before");
    // A copy, because the helper is about to change the transform.
    const Rect before = rect.WorldRect();

    RectTransformExtensions::SetPivotWithSamePosition(rect, c.newPivot);

    EXPECT_EQ(rect.Pivot(), c.newPivot);
    EXPECT_EQ(rect.SizeDelta(), c.placement.sizeDelta);
    ExpectNear(RectTransformExtensions::GetAnchoredPositionWithPivot(rect), c.expectedOffset,
               "offset after");
    ExpectNear(rect.WorldRect(), before, "on screen");
}

// In the first case the offset is 3000 * 1 - 400 = 2600. With the pivot at 0 the product vanishes,
// so the anchored position has to become -2600, which is where the second case starts on its way
// back to 400. With both axes in play, 200 * 0.25 - 10 = 40 and 100 * 0.75 + 20 = 95.
INSTANTIATE_TEST_SUITE_P(
    RectTransformExtensions, PivotWithSamePosition,
    ::testing::Values(
        // Content of a vertical list stretched over its view, 3000 longer than it.
        PivotCase{"StretchedTopToBottom",
                  {{0, 0}, {1, 1}, {0.5f, 1}, {0, 3000}, {0, 400}},
                  {0.5f, 0},
                  {0, 2600}},
        PivotCase{"StretchedBottomToTop",
                  {{0, 0}, {1, 1}, {0.5f, 0}, {0, 3000}, {0, -2600}},
                  {0.5f, 1},
                  {0, 2600}},
        PivotCase{"StretchedShorterThanParent",
                  {{0, 0}, {1, 1}, {0, 1}, {0, -500}, {0, 0}},
                  {0, 0},
                  {0, -500}},
        PivotCase{"HorizontalLeftToRight",
                  {{0, 0}, {1, 1}, {0, 0.5f}, {4000, 0}, {-1500, 0}},
                  {1, 0.5f},
                  {1500, 0}},
        PivotCase{"CoincidingAnchorsBothAxes",
                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {200, 100}, {10, -20}},
                  {0.9f, 0.1f},
                  {40, 95}},
        PivotCase{
            "SamePivot", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 800}, {0, 120}}, {0.5f, 1}, {0, 680}}),
    [](const ::testing::TestParamInfo<PivotCase>& param) { return std::string(param.param.name); });

TEST_F(RectTransformExtensionsTest, SamePivotChangesNothing) {
    RectTransform& rect = child.Transform();
    // These fractions and the products with the pivot are exact in binary, so rounding cannot
    // account for a difference here.
    Apply(rect, {{0, 0}, {1, 1}, {0.5f, 1}, {0, 3000}, {12.5f, 400.25f}});
    RectTransformExtensions::SetPivotWithSamePosition(rect, {0.5f, 1});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{12.5f, 400.25f}));
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 1}));
}

struct CopyCase {
    const char* name;
    Placement from;
    Placement to;  // where the target starts; everything of it is replaced
};

class CopySizeAndPosition : public RectTransformExtensionsTest,
                            public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopySizeAndPosition, LaysTheTargetExactlyOverTheSource) {
    const CopyCase& c = GetParam();
    // A sibling of the source: under the same parent, equal fields mean equal rectangles.
    GameObject& target = scene.CreateObject("target", &parent);
    Apply(child.Transform(), c.from);
    Apply(target.Transform(), c.to);

    RectTransformExtensions::CopySizeAndPositionTo(child.Transform(), target.Transform());

    const RectTransform& to = target.Transform();
    EXPECT_EQ(to.AnchorMin(), c.from.anchorMin);
    EXPECT_EQ(to.AnchorMax(), c.from.anchorMax);
    EXPECT_EQ(to.Pivot(), c.from.pivot);
    EXPECT_EQ(to.AnchoredPosition(), c.from.anchoredPosition);
    // Covers the size delta too: with anchors, pivot, position and parent all equal, the
    // rectangles match only if the size deltas do.
    ExpectNear(to.WorldRect(), child.Transform().WorldRect(), "same rectangle");
}

// In each case all five starting values of the target differ from the source, so a field that was
// not copied would show.
INSTANTIATE_TEST_SUITE_P(
    RectTransformExtensions, CopySizeAndPosition,
    ::testing::Values(CopyCase{"FixedSize",
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 150}, {20, -40}},
                               {{0, 0}, {1, 1}, {0, 0}, {-10, -10}, {5, 5}}},
                      CopyCase{"StretchedWidth",
                               {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 250}, {0, -100}},
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}}},
                      CopyCase{"StretchedBoth",
                               {{0.1f, 0.2f}, {0.9f, 0.6f}, {0, 1}, {20, -30}, {7, 9}},
                               {{0, 1}, {0, 1}, {1, 1}, {50, 50}, {-3, 4}}}),
    [](const ::testing::TestParamInfo<CopyCase>& param) { return std::string(param.param.name); });

TEST_F(RectTransformExtensionsTest, CopyTakesTheSourceSizeUnderADifferentParent) {
    GameObject& otherParent = scene.CreateObject("other parent");
    otherParent.Transform().SetSizeDelta({400.0f, 600.0f});
    GameObject& target = scene.CreateObject("target", &otherParent);
    Apply(child.Transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}});

    RectTransformExtensions::CopySizeAndPositionTo(child.Transform(), target.Transform());

    // The source is 900 x 1800 in its parent; the target keeps the stretched anchors and so
    // needs a different size delta under its smaller parent.
    ExpectNear(target.Transform().Size(), {900.0f, 1800.0f}, "size");
    // Between anchors 0 and 1 the size is the parent's size plus the size delta, hence 900 - 400 =
    // 500 and 1800 - 600 = 1200.
    ExpectNear(target.Transform().SizeDelta(), {500.0f, 1200.0f}, "size delta");
}

}  // namespace
}  // namespace catalogue
