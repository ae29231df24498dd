#pragma once
// The template of the settings page's view: a header, a language card with the language
// drop-down and a sound card with the mute switch, its speaker picture and its state line.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate SettingsPageViewTemplate();

}  // namespace catalogue
