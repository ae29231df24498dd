#pragma once
// The template of the dialogue box's view: a rounded card with the question, a compact native ad
// and no / yes buttons over a dimmed screen.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate DialogueBoxViewTemplate();

}  // namespace catalogue
