#pragma once
// The template of an add-on list card: a white rounded card with a 16:9 preview picture (rounded
// corners, cover-fitted, a spinner while it loads), the name in bold and a two-line short
// description, and with favourites on a star over the picture's top right corner. The list's
// layout sets the card's width; its height is fixed.

#include "data/CatalogueFeatures.h"
#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate AddonsListCardViewTemplate(const CatalogueFeatures& features = {});

}  // namespace catalogue
