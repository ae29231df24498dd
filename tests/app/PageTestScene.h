/*
 * Builds a small world in which page stack code runs against fake pages and views. SetUp creates
 * the canvas pool first and then the page pools that borrow it; tests make pages with MakePage,
 * put them on a stack and move time on with Frame or Settle. Clocks, tweens, input and the current
 * ad requester are process-wide, so they are reset on the way in and again on the way out.
 */
#pragma once
// Fixture for page tests: a scene with a frame loop that plays tweens, a canvas pool and a pool per
// fake page type; frames advance the clock by a fixed step. Interstitial requests are counted.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/framework/CanvasCreator.h"
#include "app/framework/CanvasPool.h"
#include "app/framework/InterAdRequester.h"
#include "app/framework/PageStack.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/tween/TweenManager.h"
#include "tests/app/FakePage.h"

namespace catalogue::testing {

class CountingInterAdRequester : public InterAdRequester {
public:
    int requests = 0;
    void RequestInterAd() override { ++requests; }
};

class PageTestScene : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 0.1f;

    void SetUp() override {
        ResetClocks();
        engine::Input::Reset();
        InterAdRequester::SetCurrent(&interAds);
        // Tweens only advance through this hook, once per loop step. Without it Settle would see
        // the same active count on every frame.
        loop.AddHook(engine::FramePhase::AfterUpdate, [] {
            engine::TweenManager::Instance().Tick(engine::Time::DeltaTime(),
                                                  engine::Time::UnscaledDeltaTime());
        });
        engine::GameObject& canvases = scene.CreateObject("Canvases");
        canvasPool = canvases.AddComponent<CanvasPool>();
        canvases.AddComponent<CanvasCreator>();
        simplePool = AddPagePool<FakeSimplePage>("SimplePages", simpleCreator);
        overlayPool = AddPagePool<FakeOverlayPage>("OverlayPages", overlayCreator);
    }

    void TearDown() override {
        // The main stack outlives the fixture, so pages that a test left there would leak into the
        // next one.
        for (PageStack* each : {&stack, &PageStack::MainPageStack()}) {
            each->RemoveFromStack(0, each->Count());
        }
        // Ends every transition still running, which disposes the pages that left.
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
        // The requester is a member of this fixture, so the global pointer has to be cleared
        // before the member is destroyed.
        InterAdRequester::SetCurrent(nullptr);
        engine::UnhandledExceptions::SetReporter(nullptr);
        engine::Input::Reset();
        ResetClocks();
    }

    // Hands back the pool and, through the reference parameter, its creator, so that a test can
    // look at both. Both belong to the new scene object.
    template <class Page>
    FakePool<Page>* AddPagePool(const std::string& name, CountingCreator*& creator,
                                FreedViews freedViews = FreedViews::KeepForReuse) {
        engine::GameObject& object = scene.CreateObject(name);
        auto* pool = object.AddComponent<FakePool<Page>>(freedViews);
        pool->canvasPool = canvasPool;
        creator = object.AddComponent<CountingCreator>();
        creator->pageTemplate = FakeView::Template();
        return pool;
    }

    // Upper-case names make full-screen pages, lower-case names overlays.
    std::shared_ptr<UIBasePage> MakePage(PageStack& on, const std::string& name,
                                         FakePageOptions options = {}) {
        // "Home" gives a full-screen page and "menu" an overlay. The name must not be empty,
        // because its first character is read, and a repeated name replaces the earlier entry in
        // the map.
        std::shared_ptr<UIBasePage> page;
        if (std::isupper(static_cast<unsigned char>(name.front()))) {
            page = std::make_shared<FakeSimplePage>(on, name, journal, options);
        } else {
            page = std::make_shared<FakeOverlayPage>(on, name, journal, options);
        }
        pages[name] = page;
        return page;
    }

    void Frame(float seconds = FrameSeconds) {
        // Input moves to its next frame after the step, so a key pressed before this call still
        // counts as newly pressed while the step runs.
        loop.Step(seconds);
        engine::Input::BeginFrame();
    }
    // Runs frames until no transition is left.
    void Settle() {
        // The cap of 100 frames, ten simulated seconds at 0.1 each, keeps an endless tween from
        // hanging the test. Reaching it is not reported as a failure.
        for (int i = 0; i < 100 && engine::TweenManager::Instance().ActiveCount() > 0; ++i) {
            Frame();
        }
    }
    void PressBack() {
        engine::Input::PressKey(engine::Key::Back);
        Frame();
        engine::Input::ReleaseKey(engine::Key::Back);
    }

    static void ResetClocks() {
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
        engine::Time::Reset();
    }

    // Declared before the loop, which is constructed from it; members are destroyed in reverse, so
    // the scene also outlives the loop, the stack and the pages. The raw pool and creator pointers
    // below refer to components in this scene.
    engine::Scene scene;
    engine::FrameLoop loop{scene};
    Journal journal;
    CountingInterAdRequester interAds;
    CanvasPool* canvasPool = nullptr;
    FakePool<FakeSimplePage>* simplePool = nullptr;
    FakePool<FakeOverlayPage>* overlayPool = nullptr;
    CountingCreator* simpleCreator = nullptr;
    CountingCreator* overlayCreator = nullptr;
    PageStack stack;
    std::map<std::string, std::shared_ptr<UIBasePage>> pages;
};

}  // namespace catalogue::testing
