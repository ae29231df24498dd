/*
 * Sets up the parts that outlast a single level, registers how each level is built, and then opens
 * the menu.
 */
#include "samples/level/SampleGame.h"

#include "engine/core/Scene.h"
#include "samples/level/LevelBuilder.h"
#include "samples/level/MenuBuilder.h"
#include "samples/level/SampleLevels.h"
#include "samples/managers/GameManager1.h"
#include "samples/managers/GameManager4.h"
#include "samples/world/SceneLoader.h"

namespace samples {

void SampleGame::Build(engine::Scene& scene, std::function<void()> quit) {
    auto* loader = scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    loader->quit = std::move(quit);
    // A level's number is its position in this list: 0 is MenuIndex, and the layouts'
    // nextLevelIndex values 2 and 0 mean "2" and "Menu". Reordering the entries changes those
    // targets.
    loader->levels = {
        {"Menu", [](engine::Scene& into) { MenuBuilder::Build(into); }},
        {"1", [](engine::Scene& into) { LevelBuilder::Build(into, SampleLevels::First()); }},
        {"2", [](engine::Scene& into) { LevelBuilder::Build(into, SampleLevels::Second()); }},
    };
    // Both keep themselves across loads.
    engine::GameObject& managers = scene.CreateObject("GameManagers");
    managers.AddComponent<GameManager1>();
    managers.AddComponent<GameManager4>();
    // Comes last, once the level list and both managers are in place.
    loader->LoadLevel(MenuIndex);
}

}  // namespace samples
