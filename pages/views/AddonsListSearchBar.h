#pragma once
// The list page's search parts: a magnifier button in the header (left of the language row)
// that opens a text field over the header's title, and the line with a "Clear" button shown over
// the list when nothing matches. Fills the search members of the page's view.

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

class AddonsListPageElementsContainer;

// `header` is the page header's bar, `list` the list's area.
void AddSearchToHeader(engine::UiFactory& ui, engine::GameObject& header,
                       AddonsListPageElementsContainer& view);
// The row "Categories" of chips (under its child "Chips": "AllChip", then one per AddonCategory
// kind, e.g. "AddonChip") across the top of `safeZone`, below the header, scrolling sideways
// when they do not fit; returns its height.
float AddCategoryChips(engine::UiFactory& ui, engine::GameObject& safeZone,
                       AddonsListPageElementsContainer& view);
// The line shown on the favourites when nothing is starred.
void AddNoFavouritesLine(engine::UiFactory& ui, engine::GameObject& list,
                         AddonsListPageElementsContainer& view);
void AddNoMatchesLine(engine::UiFactory& ui, engine::GameObject& list,
                      AddonsListPageElementsContainer& view);

}  // namespace catalogue
