#pragma once
// The template of the rating sheet's view: a sheet at the foot of a dimmed screen with a title,
// five stars and not-now / submit buttons.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate RatingSheetViewTemplate();

}  // namespace catalogue
