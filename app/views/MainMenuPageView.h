#pragma once
// The template of the side menu's view: a drawer along the left edge with a picture banner, the
// app's name and a back button, then rows for the add-on list, the favourites (when on), the
// installation guides (a chooser of add-ons, worlds and skins), the privacy policy and the
// settings; a dimmed backdrop covers the rest of the screen and closes the menu when tapped. The
// drawer slides in from the left while the backdrop fades in.

#include "data/CatalogueFeatures.h"
#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate MainMenuPageViewTemplate(const CatalogueFeatures& features = {});

}  // namespace catalogue
