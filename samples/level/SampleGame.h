#pragma once
// The sample game: a title screen and two levels ("1" and "2"), switched by a SceneLoader, with
// the game managers that live across levels. `quit` ends the app. Main thread only.

#include <functional>

namespace engine {
class Scene;
}

namespace samples {

class SampleGame {
public:
    static constexpr int MenuIndex = 0;

    static void Build(engine::Scene& scene, std::function<void()> quit);
};

}  // namespace samples
