#pragma once
// Builds one level of the sample game from its layout: the world under a root object "Level"
// (scenery, ground, hazards, pickups, enemies, platforms, checkpoints, the flag, the player), the
// camera that follows the player, the canvas "World" that draws it and the canvas "Hud" with
// the score, coins and health, the dialogue panel and the pause, game-over and level-complete
// panels. Main thread only.

#include "samples/level/LevelLayout.h"

namespace engine {
class Scene;
}

namespace samples {

class LevelBuilder {
public:
    static void Build(engine::Scene& scene, const LevelLayout& layout);
};

}  // namespace samples
