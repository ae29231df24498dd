#pragma once
// The template of the add-on list page's view: a brand-coloured header bar with the menu button
// and the title, over a recycling list of add-on cards on a light background with a spinner
// under the last card. The header and the list keep to the screen's safe area. With search on,
// the header also holds the search button and field (AddonsListSearchBar).

#include "data/CatalogueFeatures.h"
#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate AddonsListPageViewTemplate(const CatalogueFeatures& features = {});

}  // namespace catalogue
