#pragma once
// Test fixture for widgets: builds canvases and rectangles in a scene and drives the pointer the
// way the application does (feed engine::Input, route with the event system, start the next frame).

#include <gtest/gtest.h>

#include "tests/support/PointerGestures.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

class UiTestScene : public ::testing::Test, protected PointerGestures {
protected:
    void SetUp() override {
        Input::Reset();
        Canvas::SetScreenSize({1080.0f, 1920.0f});
        EventSystem::Instance().SetDragThreshold(10.0f);
    }
    void TearDown() override { Input::Reset(); }

    GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& object = scene.CreateObject(name);
        object.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return object;
    }
    // A rectangle placed by its bottom-left corner in the parent's rectangle.
    GameObject& MakeRect(const std::string& name, GameObject& parent, Rect rect) {
        GameObject& object = scene.CreateObject(name, &parent);
        RectTransform& transform = object.Transform();
        transform.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        transform.SetPivot({0.0f, 0.0f});
        transform.SetSizeDelta(rect.Size());
        transform.SetAnchoredPosition(rect.Position());
        return object;
    }

    void Frame() override {
        EventSystem::Instance().Process(scene);
        scene.RunStarts();
        scene.RunUpdate();
        Input::BeginFrame();
    }

    Scene scene;
};

}  // namespace engine::testing
