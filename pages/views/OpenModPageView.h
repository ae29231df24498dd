#pragma once
// The template of the open-add-on page's view: a header with a back button, a card with the
// result line, the progress bar and its percent label, the open button and the reload and rate-us
// buttons; it carries every text the page shows, in English and Indonesian, and `addonOpener`.

#include "engine/core/Scene.h"
#include "loading/AddonOpener.h"

namespace catalogue {

engine::ObjectTemplate OpenModPageViewTemplate(AddonOpener addonOpener = AddonOpener());

}  // namespace catalogue
