/*
 * Separates asking for a level from switching to it: LoadLevel checks the request and only records
 * it, and Update later carries it out through Load. Until then a newer valid request replaces the
 * older one, while a refused one leaves it standing.
 */
#include "samples/world/SceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace samples {

SceneLoader* SceneLoader::Of(const engine::Scene& scene) {
    return scene.FindComponent<SceneLoader>();
}

std::string SceneLoader::ActiveName() const {
    return _active >= 0 && _active < LevelCount() ? levels[static_cast<std::size_t>(_active)].name
                                                  : std::string();
}

int SceneLoader::IndexOf(const std::string& name) const {
    for (int i = 0; i < LevelCount(); ++i) {
        if (levels[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

void SceneLoader::LoadLevel(int index) {
    if (index < 0 || index >= LevelCount()) {
        engine::Log::Warning("no level " + std::to_string(index) + " to load (the game has " +
                             std::to_string(LevelCount()) + ")");
        return;
    }
    _pending = index;
}

void SceneLoader::LoadLevel(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        engine::Log::Warning("no level named '" + name + "' to load");
        return;
    }
    _pending = index;
}

void SceneLoader::KeepOnLoad(engine::GameObject& object) {
    // Load compares root objects alone with the kept list, so a child has to become a root to be
    // found there.
    if (object.Parent()) {
        object.SetParent(nullptr, engine::ParentPlacement::KeepWorld);
    }
    _kept.emplace_back(&object);
}

void SceneLoader::Quit() {
    if (quit) {
        quit();
    }
}

void SceneLoader::Update() {
    if (_pending) {
        const int index = *_pending;
        // Cleared before loading, so that a request made while the level is being built stays for
        // the next update.
        _pending.reset();
        Load(index);
    }
}

void SceneLoader::Load(int index) {
    engine::Scene& scene = GetScene();
    // Entries whose object is gone are dropped, or the list would grow with dead references.
    std::erase_if(_kept, [](const auto& kept) { return kept.Get() == nullptr; });
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        engine::GameObject& root = scene.Root(i);
        const bool kept = &root == &Object() ||
                          std::any_of(_kept.begin(), _kept.end(),
                                      [&](const auto& keep) { return keep.Get() == &root; });
        if (!kept) {
            scene.Destroy(root);
        }
    }
    // Set before build runs, so the builder already sees the new level as active.
    _active = index;
    levels[static_cast<std::size_t>(index)].build(scene);
}

}  // namespace samples
