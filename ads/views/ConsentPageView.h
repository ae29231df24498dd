#pragma once
// The template of the consent page's view: a privacy emblem and title on the brand colour, a card
// with the explanation (or, after the settings button, the switch rows), the settings button and
// the accept button. On a screen shorter than the design's the buttons keep to the frame's foot and
// the cards give up height (their text scrolls); on a much shorter one the frame shrinks as a
// whole.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate ConsentPageViewTemplate();

}  // namespace catalogue
