/*
 * Walks the scene's roots in order and recurses through their children, handing the first match
 * straight back up the recursion.
 */
#include "samples/common/SceneSearch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace samples {
namespace {

engine::GameObject* Search(engine::GameObject& object, const std::string& tag) {
    // An inactive or destroyed object hides its whole subtree, so a tagged child below it is not
    // found either.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return nullptr;
    }
    // The parent is tested before its children, so of two nested matches the outer one wins.
    if (object.CompareTag(tag)) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::GameObject* found = Search(object.Child(i), tag)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::GameObject* SceneSearch::FindWithTag(const engine::Scene& scene, const std::string& tag) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (engine::GameObject* found = Search(scene.Root(i), tag)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace samples
