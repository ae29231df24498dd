#pragma once
// A small scene that shows the engine at work: coloured panels, a generated picture, a spinning
// square and a label.

namespace engine {

class Scene;

void BuildDemoScene(Scene& scene);

}  // namespace engine
