#pragma once
// The favourite star's look: a round light button holding the star, `size` pixels across, named
// "FavouriteStar". The caller places it.

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

class FavouriteStar;

FavouriteStar& AddFavouriteStar(engine::UiFactory& ui, engine::GameObject& parent, float size);

}  // namespace catalogue
