#pragma once
// Finding the objects the samples refer to by tag. Main thread only.

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace samples {

class SceneSearch {
public:
    // The first active object with the tag, depth-first from the first root; null when none.
    static engine::GameObject* FindWithTag(const engine::Scene& scene, const std::string& tag);
};

}  // namespace samples
