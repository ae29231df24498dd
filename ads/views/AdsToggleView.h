#pragma once
// The template of one consent switch row: the network's name, what the switch means, the switch
// and a button to the network's privacy policy.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate AdsToggleViewTemplate();

}  // namespace catalogue
