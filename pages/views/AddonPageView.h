#pragma once
// The template of the add-on page's view: a header with a back button and the add-on's name, a
// vertical description view holding the picture gallery and the description blocks, and the
// unlock button at the foot of the screen; with favourites on, the add-on's star in the header.

#include "data/CatalogueFeatures.h"
#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate AddonPageViewTemplate(const CatalogueFeatures& features = {});

}  // namespace catalogue
