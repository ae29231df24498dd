#pragma once
// The app's own command-line options, parsed together with the engine's. Each subsystem that takes
// an option adds it to this list; the scene reads the values from ApplicationOptions::Extra.

#include <vector>

#include "app/AppScene.h"
#include "engine/runtime/ApplicationOptions.h"

namespace catalogue {

inline constexpr const char* GameDirOption = "--game-dir";
inline constexpr const char* OpenWithOption = "--open-with";
// "--ads-seed N": 0 to 4294967295, default 1.
inline constexpr const char* AdsSeedOption = "--ads-seed";
// "--ads-fill normal|always|never": default normal, the networks' fill rates.
inline constexpr const char* AdsFillOption = "--ads-fill";
inline constexpr const char* RemoteOption = "--remote";
inline constexpr const char* CheckObjectListOption = "--check-object-list";
// "--catalogue-seed N": 0 to 4294967295, default from the clock.
inline constexpr const char* CatalogueSeedOption = "--catalogue-seed";

// The name of the app's folders: its data under $XDG_DATA_HOME, its temporary files, its installed
// assets under <prefix>/share.
inline constexpr const char* AppFolderName = "addon-catalogue";

const std::vector<engine::ExtraOption>& AppExtraOptions();

// The scene options the given extra options ask for. Throws engine::OptionsError naming the
// option and the value when a value is not one the option takes.
AppSceneOptions AppSceneOptionsFrom(const engine::ApplicationOptions& options);

}  // namespace catalogue
