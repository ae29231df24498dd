/*
 * Checks that the notifier raises its event when its rectangle changes size, through its own size
 * delta or through its parent, and stays silent when the rectangle merely moves.
 */
#include "pages/OnRectTransformSizeChangedNotifier.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace catalogue {
namespace {

TEST(OnRectTransformSizeChangedNotifierTest, RaisesOnResizeButNotOnMove) {
    engine::Scene scene;
    engine::GameObject& parent = scene.CreateObject("viewport");
    parent.Transform().SetSizeDelta({400, 400});
    engine::GameObject& content = scene.CreateObject("content", &parent);
    // Anchored across the parent's full width with a width delta of 0, the content goes from 400
    // to 600 wide when the parent does.
    content.Transform().SetAnchors({0, 0}, {1, 0});
    auto* notifier = content.AddComponent<OnRectTransformSizeChangedNotifier>();
    int raised = 0;
    notifier->OnRectTransformSizeChanged.Subscribe([&raised] { ++raised; });

    content.Transform().SetAnchoredPosition({0, 250});
    EXPECT_EQ(raised, 0);
    content.Transform().SetSizeDelta({0, 900});
    EXPECT_EQ(raised, 1);
    parent.Transform().SetSizeDelta({600, 400});  // stretched content follows its parent
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace catalogue
