#pragma once
// Building a template (prefab) into the scene at a world position, as the spawners do. Main
// thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace samples {

class Spawning {
public:
    // A new root object, turned by `rotationDegrees`; none for an empty template.
    static engine::GameObject* At(engine::Scene& scene,
                                  const engine::ObjectTemplate& objectTemplate,
                                  engine::Vector2 position, float rotationDegrees = 0.0f) {
        if (!objectTemplate) {
            return nullptr;
        }
        engine::GameObject& made = scene.Instantiate(objectTemplate);
        made.Transform().SetPosition(position);
        made.Transform().SetLocalRotation(rotationDegrees);
        return &made;
    }
};

}  // namespace samples
