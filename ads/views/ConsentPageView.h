#pragma once
// The template of the consent page's view: a privacy emblem and title on the brand colour, a card
// with the explanation (or, after the settings button, the switch rows), the settings button and
// the accept button.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate ConsentPageViewTemplate();

}  // namespace catalogue
