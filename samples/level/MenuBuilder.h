#pragma once
// Builds the sample game's title screen: a little world scene behind a title, the furthest level
// reached (from the save file) and the start and quit buttons ("Menu/Start", "Menu/Quit").
// Main thread only.

namespace engine {
class Scene;
}

namespace samples {

class MenuBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace samples
