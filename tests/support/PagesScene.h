#pragma once
// A scene for tests of real page views: the app's frame (pointer routing, update, tweens, layout,
// overlap contacts) on a fixed 1/60 s step, a canvas pool, and view pools added with their shipped
// templates, with the shell's navigator installed. A full-screen host page on `stack` opens boxes
// on its LocalPageStack. Pages are
// released and every transition ended before the scene goes.

#include <memory>
#include <string>

#include "app/ShellNavigator.h"
#include "app/framework/BaseCreator.h"
#include "app/framework/CanvasCreator.h"
#include "app/framework/CanvasPool.h"
#include "app/framework/PageStack.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/SceneFrameHooks.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/app/FakePage.h"

namespace catalogue::testing {

class PagesScene {
public:
    static constexpr float Step = 1.0f / 60.0f;
    static constexpr std::chrono::seconds LongestWorkWait{30};

    PagesScene() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Canvas::SetScreenSize({1080.0f, 1920.0f});
        engine::EventSystem::Instance().SetDragThreshold(10.0f);
        engine::InstallSceneFrameHooks(loop, scene);
        scene.CreateObject("Navigator").AddComponent<ShellNavigator>();
        engine::GameObject& canvases = scene.CreateObject("Canvases");
        canvasPool = canvases.AddComponent<CanvasPool>();
        canvases.AddComponent<CanvasCreator>();
        AddPool<FakePool<FakeSimplePage>, BaseCreator<FakeView>>("HostPages", FakeView::Template());
    }
    ~PagesScene() {
        for (PageStack* each : {&stack, &PageStack::MainPageStack()}) {
            each->RemoveFromStack(0, each->Count());
        }
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
        engine::Input::Reset();
    }
    PagesScene(const PagesScene&) = delete;
    PagesScene& operator=(const PagesScene&) = delete;

    template <class Pool, class Creator>
    void AddPool(const std::string& name, engine::ObjectTemplate viewTemplate) {
        engine::GameObject& object = scene.CreateObject(name);
        object.AddComponent<Pool>()->canvasPool = canvasPool;
        object.AddComponent<Creator>()->pageTemplate = std::move(viewTemplate);
    }

    // A full-screen page pushed on `stack`, for boxes to open over.
    std::shared_ptr<FakeSimplePage> OpenHost() {
        auto host = std::make_shared<FakeSimplePage>(stack, "Host", journal);
        stack.ShowPageLast(host);
        return host;
    }

    // What other threads owe the scene (an ad SDK's report, a worker's result) is handed over
    // before each frame, as in a headless run, so that no test depends on the machine's speed.
    void Frame() {
        engine::BackgroundWork::WaitUntilIdle(LongestWorkWait);
        loop.Step(Step);
        engine::Input::BeginFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Long enough for any page transition to end.
    void Settle() { Frames(40); }

    engine::Scene scene;
    engine::FrameLoop loop{scene};
    CanvasPool* canvasPool = nullptr;
    PageStack stack;
    Journal journal;
};

}  // namespace catalogue::testing
