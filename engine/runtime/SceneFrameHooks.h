#pragma once
// The frame's work around a scene's update, in the order the app runs it: pointer routing before
// the update, tweens after it, then layout and, after layout, overlap contacts before drawing.
// Test scenes install the same hooks so they step exactly like the app.

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

namespace engine {

void InstallSceneFrameHooks(FrameLoop& loop, Scene& scene);

}  // namespace engine
