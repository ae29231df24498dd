#pragma once
// The templates of the instruction pages' views: a brand-coloured header with the menu button
// (the views' back button, which opens the side menu) and the page's title, over a scroll view of
// content blocks with a slim scroll bar. The short page adds a bar at the bottom with the button
// to the long instruction. Both keep to the screen's safe area. The block lists per kind of
// content come from the packaged instruction file.

#include "engine/core/Scene.h"
#include "pages/InstructionContentFile.h"

namespace catalogue {

engine::ObjectTemplate ShortInstructionPageViewTemplate(const InstructionContentFile& content);
engine::ObjectTemplate LongInstructionPageViewTemplate(const InstructionContentFile& content);

}  // namespace catalogue
