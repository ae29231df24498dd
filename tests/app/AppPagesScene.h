/*
 * Opens real pages from real pools on a stack of the fixture's own and lets a test drive them by
 * frames and taps. SetUp first replaces the process-wide state (assets path, clock, input, screen
 * size) and only then builds the pools, because the instruction templates are made from content
 * read under the new path. A test then calls Open, lets the transition end with Settle and reads
 * or taps the view. TearDown empties the stack and ends the tweens while the scene and its pools
 * still exist, and then puts the assets path back.
 */
#pragma once
// Fixture for the side menu and the instruction pages: the language holder on a fresh store (in
// English), the shipped packaged assets, a scene whose frames route the pointer, update, play
// tweens and lay out at 60 frames per second, a canvas pool and the real pools and view templates
// of the add-on list, the side menu, the settings, the privacy policy and both instruction pages,
// and a page stack.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/PrivacyPolicyCreator.h"
#include "ads/PrivacyPolicyPool.h"
#include "ads/views/PrivacyPolicyPageView.h"
#include "app/MainMenuCreator.h"
#include "app/MainMenuPool.h"
#include "app/SettingsCreator.h"
#include "app/SettingsPool.h"
#include "app/ShellNavigator.h"
#include "app/framework/CanvasCreator.h"
#include "app/framework/CanvasPool.h"
#include "app/framework/PageStack.h"
#include "app/views/MainMenuPageView.h"
#include "app/views/SettingsPageView.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/SceneFrameHooks.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "pages/AddonsListPageCreator.h"
#include "pages/AddonsListPagePool.h"
#include "pages/InstructionContentFile.h"
#include "pages/LongInstructionPageCreator.h"
#include "pages/LongInstructionPool.h"
#include "pages/ShortInstructionPageCreator.h"
#include "pages/ShortInstructionPool.h"
#include "pages/views/AddonsListPageView.h"
#include "pages/views/InstructionPageView.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PointerGestures.h"

namespace catalogue::testing {

class AppPagesScene : public LanguageFixture, protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // The path belongs to the whole process, so it is kept for TearDown to restore.
        _savedAssets = engine::Paths::PackagedAssetsPath();
        engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
        engine::Time::Reset();
        engine::Input::Reset();
        // A fixed screen makes the layout, and with it the points TapOn computes, independent of
        // the machine.
        engine::Canvas::SetScreenSize({1080.0f, 1920.0f});
        engine::EventSystem::Instance().SetDragThreshold(10.0f);
        engine::InstallSceneFrameHooks(loop, scene);

        scene.CreateObject("Navigator").AddComponent<ShellNavigator>();
        engine::GameObject& canvases = scene.CreateObject("Canvases");
        auto* canvasPool = canvases.AddComponent<CanvasPool>();
        canvases.AddComponent<CanvasCreator>();
        // Must follow SetPackagedAssetsPath, as the file is looked up under that path. One loaded
        // content serves both the short and the long instruction template.
        const InstructionContentFile content = InstructionContentFile::Load(
            engine::Paths::PackagedAssetsPath() / InstructionContentFile::FileName);
        AddPool<AddonsListPagePool, AddonsListPageCreator>("AddonsListPagePool", *canvasPool,
                                                           AddonsListPageViewTemplate());
        AddPool<MainMenuPool, MainMenuCreator>("MainMenuPool", *canvasPool,
                                               MainMenuPageViewTemplate());
        AddPool<SettingsPool, SettingsCreator>("SettingsPool", *canvasPool,
                                               SettingsPageViewTemplate());
        AddPool<PrivacyPolicyPool, PrivacyPolicyCreator>("PrivacyPolicyPool", *canvasPool,
                                                         PrivacyPolicyPageViewTemplate());
        AddPool<ShortInstructionPool, ShortInstructionPageCreator>(
            "ShortInstructionPool", *canvasPool, ShortInstructionPageViewTemplate(content));
        AddPool<LongInstructionPool, LongInstructionPageCreator>(
            "LongInstructionPool", *canvasPool, LongInstructionPageViewTemplate(content));
    }

    void TearDown() override {
        // The range covers the whole stack, from its first page to its last, and an empty stack
        // gives a range of zero.
        stack.RemoveFromStack(0, stack.Count());
        // Ends the transitions still running, which disposes the pages that left.
        engine::TweenManager::Instance().KillAll();
        // Both times are zero, so this tick moves no animation forward; it only lets the manager
        // run once after the kill.
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
        engine::Input::Reset();
        engine::Paths::SetPackagedAssetsPath(_savedAssets);
        // The base was set up first, so it is taken down last.
        LanguageFixture::TearDown();
    }

    // Puts a pool and its creator side by side on one new object. Both fields are filled in after
    // AddComponent has returned, so neither component can rely on them while it is being added.
    template <class Pool, class Creator>
    void AddPool(const std::string& name, CanvasPool& canvasPool,
                 engine::ObjectTemplate viewTemplate) {
        engine::GameObject& object = scene.CreateObject(name);
        object.AddComponent<Pool>()->canvasPool = &canvasPool;
        object.AddComponent<Creator>()->pageTemplate = std::move(viewTemplate);
    }

    // The page gets the fixture's stack as its first argument and the caller's arguments after it.
    // No frame runs here, so call Frame or Settle before reading positions. The returned pointer
    // shares ownership, which keeps the page object alive for checks after it has left the stack.
    template <class Page, class... Args>
    std::shared_ptr<Page> Open(Args&&... args) {
        auto page = std::make_shared<Page>(stack, std::forward<Args>(args)...);
        stack.ShowPageLast(page);
        return page;
    }

    // One step is a sixtieth of a second, so 60 calls make one second. BeginFrame comes after the
    // step, so that input set before the call is still there for the step to read.
    void Frame() override {
        loop.Step(1.0f / 60.0f);
        engine::Input::BeginFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Runs frames until no transition is left.
    void Settle() {
        // The limit of 120 frames, two seconds, keeps an endless tween from hanging the test.
        // Reaching it is not reported: the method returns with tweens still active.
        for (int i = 0; i < 120 && engine::TweenManager::Instance().ActiveCount() > 0; ++i) {
            Frame();
        }
        // These two frames run even when no tween was active, so a page that has just been shown
        // still gets its updates and layout.
        Frames(2);
    }

    // Taps the centre of the object.
    void TapOn(const engine::GameObject& object) { Tap(object.Transform().WorldRect().Center()); }

    // An object without a Text component reads as empty instead of failing, so a check for
    // emptiness cannot tell it from an empty label.
    static std::string TextOf(const engine::GameObject& object) {
        const auto* label = object.GetComponent<engine::Text>();
        return label != nullptr ? label->GetText() : "";
    }

    // The loop is built on the scene, so the scene has to be declared before it. Destruction goes
    // the other way: stack, loop, scene.
    engine::Scene scene;
    engine::FrameLoop loop{scene};
    PageStack stack;

private:
    std::filesystem::path _savedAssets;
};

}  // namespace catalogue::testing
