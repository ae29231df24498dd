#pragma once
// The template of the start loading page's view: title, progress bar, loading and failure texts
// and a restart button, on a full-screen brand-coloured background.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate StartLoadingPageViewTemplate();

}  // namespace catalogue
