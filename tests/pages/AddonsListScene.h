#pragma once
// A scene running the real add-on list page for tests and benchmarks: a canvas pool, the view
// pools and creators of the list page, the add-on page and the side menu (which the menu button
// opens) with the shipped view templates, a page stack and a storage filled with scripted records.
// Each frame routes pointer input, updates, plays tweens and lays out, like the app's frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "app/MainMenuCreator.h"
#include "app/MainMenuPool.h"
#include "app/ShellNavigator.h"
#include "app/framework/CanvasCreator.h"
#include "app/framework/CanvasPool.h"
#include "app/framework/PageStack.h"
#include "app/views/MainMenuPageView.h"
#include "data/AddonPageDataStorage.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/SceneFrameHooks.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "pages/AddonPageCreator.h"
#include "pages/AddonPagePool.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/AddonsListPage.h"
#include "pages/AddonsListPageCreator.h"
#include "pages/AddonsListPagePool.h"
#include "pages/views/AddonPageView.h"
#include "pages/views/AddonsListPageView.h"
#include "tests/pages/ScriptedAddonRecord.h"

namespace catalogue::testing {

class AddonsListScene {
public:
    AddonsListScene() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Canvas::SetScreenSize({1080.0f, 1920.0f});
        engine::InstallSceneFrameHooks(loop, scene);
        scene.CreateObject("Navigator").AddComponent<ShellNavigator>();
        engine::GameObject& canvases = scene.CreateObject("Canvases");
        auto* canvasPool = canvases.AddComponent<CanvasPool>();
        canvases.AddComponent<CanvasCreator>();
        engine::GameObject& pool = scene.CreateObject("AddonsListPagePool");
        pool.AddComponent<AddonsListPagePool>()->canvasPool = canvasPool;
        pool.AddComponent<AddonsListPageCreator>()->pageTemplate = AddonsListPageViewTemplate();
        // A tap on a card opens the add-on's page.
        engine::GameObject& addonPages = scene.CreateObject("AddonPagePool");
        addonPages.AddComponent<AddonPagePool>()->canvasPool = canvasPool;
        addonPages.AddComponent<AddonPageCreator>()->pageTemplate = AddonPageViewTemplate();
        engine::GameObject& menuPool = scene.CreateObject("MainMenuPool");
        menuPool.AddComponent<MainMenuPool>()->canvasPool = canvasPool;
        menuPool.AddComponent<MainMenuCreator>()->pageTemplate = MainMenuPageViewTemplate();
    }
    ~AddonsListScene() {
        stack.RemoveFromStack(0, stack.Count());
        // Ends the transitions still running, which disposes the pages that left.
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
        engine::Input::Reset();
    }
    AddonsListScene(const AddonsListScene&) = delete;
    AddonsListScene& operator=(const AddonsListScene&) = delete;

    std::vector<ScriptedAddonRecord*> Fill(std::size_t count, Arrival information,
                                           Arrival picture) {
        std::vector<std::shared_ptr<AddonPageData>> owned;
        std::vector<ScriptedAddonRecord*> records;
        owned.reserve(count);
        records.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            auto record =
                std::make_shared<ScriptedAddonRecord>(static_cast<int>(i), information, picture);
            records.push_back(record.get());
            owned.push_back(std::move(record));
        }
        storage.SetAddonPageData(std::move(owned));
        return records;
    }

    // Builds a list page and pushes it on top of the stack.
    std::shared_ptr<AddonsListPage> Open() {
        auto page = std::make_shared<AddonsListPage>(stack, storage);
        stack.ShowPageLast(page);
        return page;
    }

    void Frame(float seconds = 1.0f / 60.0f) {
        loop.Step(seconds);
        engine::Input::BeginFrame();
    }

    engine::Scene scene;
    engine::FrameLoop loop{scene};
    PageStack stack;
    AddonPageDataStorage storage{[] { return 1u; }};
};

}  // namespace catalogue::testing
