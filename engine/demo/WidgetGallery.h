#pragma once
// Every widget of the UI toolkit on one scrollable screen, to try them in the window and to
// screenshot them headless.

namespace engine {

class Scene;

void BuildWidgetGallery(Scene& scene);

}  // namespace engine
