/*
 * Checks that the fitter copies a rectangle's size into a box collider when the scene runs its
 * starts, and that a later resize leaves the collider alone.
 */
#include "pages/BoxColliderSizeFitterToTransformSize.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"

namespace catalogue {
namespace {

TEST(BoxColliderSizeFitterToTransformSizeTest, ColliderTakesTheRectangleSizeBeforeTheFirstFrame) {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("button");
    object.Transform().SetSizeDelta({300, 120});
    auto* collider = object.AddComponent<engine::BoxCollider2D>();
    // A size unlike the rectangle's shows that the later match comes from the fitter.
    collider->SetSize({1, 1});
    object.AddComponent<BoxColliderSizeFitterToTransformSize>();
    scene.RunStarts();
    EXPECT_EQ(collider->Size(), (engine::Vector2{300, 120}));

    object.Transform().SetSizeDelta({50, 50});  // once only
    scene.RunStarts();
    EXPECT_EQ(collider->Size(), (engine::Vector2{300, 120}));
}

}  // namespace
}  // namespace catalogue
