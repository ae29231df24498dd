#pragma once
// The app's own command-line options, parsed together with the engine's. Each subsystem that takes
// an option adds it to this list; the scene reads the values from ApplicationOptions::Extra.

#include <vector>

#include "engine/runtime/ApplicationOptions.h"

namespace catalogue {

const std::vector<engine::ExtraOption>& AppExtraOptions();

}  // namespace catalogue
