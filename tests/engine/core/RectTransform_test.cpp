/*
 * Checks how a rectangle is placed from its anchors, pivot, offset and size delta relative to its
 * parent. The anchors mark out a part of the parent, the size delta is added to the size of that
 * part, and the pivot is the point of the rectangle that the anchored position moves. A table
 * covers fixed and stretched anchors, and single tests cover pivot changes, sizing, rotation with
 * scale, and a parent that changes size.
 */
#include "engine/core/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct PlacementCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect expectedWorld;  // parent is 400x200 with its bottom-left at the origin
};

class RectPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RectPlacement, WorldRectFollowsAnchorsPivotAndOffsets) {
    const PlacementCase& c = GetParam();
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    // With the pivot in its corner the parent spans 0 to 400 and 0 to 200, so the expected values
    // can be read as parent coordinates.
    parent.Transform().SetPivot({0.0f, 0.0f});
    parent.Transform().SetSizeDelta({400.0f, 200.0f});
    GameObject& child = scene.CreateObject("child", &parent);
    RectTransform& rect = child.Transform();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);

    const Rect world = rect.WorldRect();
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3f);
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3f);
    EXPECT_NEAR(world.width, c.expectedWorld.width, 1e-3f);
    EXPECT_NEAR(world.height, c.expectedWorld.height, 1e-3f);
}

// In TopLeftCorner the anchor lies at (0, 200) and the offset moves the pivot to (10, 180). The
// pivot is the top edge, so the bottom is 180 - 50 = 130. In StretchWithMargins the size is 400 -
// 20 by 200 - 40, and the centred pivot leaves margins of 10 and 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    ::testing::Values(
        PlacementCase{"CentredPoint",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0, 0},
                      {100, 50},
                      {150, 75, 100, 50}},
        PlacementCase{
            "TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 130, 100, 50}},
        PlacementCase{
            "BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {335, 5, 60, 40}},
        PlacementCase{"StretchAll", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
        PlacementCase{"StretchWithMargins",
                      {0, 0},
                      {1, 1},
                      {0.5f, 0.5f},
                      {0, 0},
                      {-20, -40},
                      {10, 20, 380, 160}},
        PlacementCase{
            "StretchTopStrip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 170, 400, 30}},
        PlacementCase{
            "HalfStretchShifted", {0, 0}, {0.5f, 1}, {0, 0}, {25, 0}, {0, 0}, {25, 0, 200, 200}}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) {
        // The name becomes part of the test name, so it must be unique in the table and hold no
        // spaces or punctuation.
        return std::string(param.param.name);
    });

TEST(RectTransformTest, PivotChangeKeepsAnchoredPositionButMovesRectangle) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.Transform().SetSizeDelta({400.0f, 200.0f});
    RectTransform& rect = scene.CreateObject("child", &parent).Transform();
    rect.SetSizeDelta({100.0f, 100.0f});
    const Rect before = rect.WorldRect();
    rect.SetPivot({0.0f, 0.0f});
    const Rect after = rect.WorldRect();
    // The pivot point stays where it is. The lower left corner was 50 below and left of it and now
    // lies on it, so the rectangle moves by +50 on both axes.
    EXPECT_FLOAT_EQ(after.x - before.x, 50.0f);
    EXPECT_FLOAT_EQ(after.y - before.y, 50.0f);
}

TEST(RectTransformTest, SetSizeWithCurrentAnchorsOnStretchedAxisAdjustsSizeDelta) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.Transform().SetSizeDelta({400.0f, 200.0f});
    RectTransform& rect = scene.CreateObject("child", &parent).Transform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, 300.0f);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, 150.0f);
    // The anchors span 400 across and half of 200 upwards. The size delta is the wanted size less
    // that span: 300 - 400 = -100 and 150 - 100 = 50.
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, -100.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 50.0f);
    EXPECT_FLOAT_EQ(rect.Size().x, 300.0f);
    EXPECT_FLOAT_EQ(rect.Size().y, 150.0f);
}

TEST(RectTransformTest, RotationAndScaleCarryIntoWorldCornersAndBack) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.Transform().SetLocalRotation(90.0f);
    parent.Transform().SetLocalScale({2.0f, 2.0f});
    RectTransform& rect = scene.CreateObject("child", &parent).Transform();
    rect.SetSizeDelta({10.0f, 20.0f});
    Vector2 corners[4];
    rect.GetWorldCorners(corners);
    // Bottom-left (-5,-10) scaled by 2 and turned a quarter anticlockwise.
    EXPECT_NEAR(corners[0].x, 20.0f, 1e-4f);
    // Scaling gives (-10, -20), and a quarter turn takes (x, y) to (-y, x), which is (20, -10).
    EXPECT_NEAR(corners[0].y, -10.0f, 1e-4f);
    // Corner 2 lies opposite corner 0, so going back must give the upper right corner (5, 10),
    // measured from the pivot.
    const Vector2 local = rect.InverseTransformPoint(corners[2]);
    EXPECT_NEAR(local.x, 5.0f, 1e-4f);
    EXPECT_NEAR(local.y, 10.0f, 1e-4f);
}

TEST(RectTransformTest, ParentResizeMovesStretchedChildren) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.Transform().SetPivot({0.0f, 0.0f});
    parent.Transform().SetSizeDelta({100.0f, 100.0f});
    RectTransform& child = scene.CreateObject("child", &parent).Transform();
    child.StretchToParent();
    parent.Transform().SetSizeDelta({300.0f, 50.0f});
    // The child is not touched after the parent changes size, so its rectangle has to follow from
    // the parent's current size.
    EXPECT_FLOAT_EQ(child.WorldRect().width, 300.0f);
    EXPECT_FLOAT_EQ(child.WorldRect().height, 50.0f);
}

}  // namespace
}  // namespace engine
