#pragma once
// The template of the message box's view: a tall rounded card with a scrolling text and an OK
// button over a dimmed screen.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate MessageBoxViewTemplate();

}  // namespace catalogue
