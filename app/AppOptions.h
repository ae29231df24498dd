#pragma once
// The app's own command-line options, parsed together with the engine's. Each subsystem that takes
// an option adds it to this list; the scene reads the values from ApplicationOptions::Extra.

#include <vector>

#include "app/AppScene.h"
#include "engine/runtime/ApplicationOptions.h"

namespace catalogue {

inline constexpr const char* GameDirOption = "--game-dir";
inline constexpr const char* OpenWithOption = "--open-with";

const std::vector<engine::ExtraOption>& AppExtraOptions();

// The scene options the given extra options ask for.
AppSceneOptions AppSceneOptionsFrom(const engine::ApplicationOptions& options);

}  // namespace catalogue
