#pragma once
// The templates of the instruction pages' content blocks: a heading with file-type tags, a large
// title and a lead text; a white step card with its number, title, text and step picture; and a
// tinted note card. Every text follows the current language. Pictures are decoded the first
// time a block is built and then kept for every later page.

#include <vector>

#include "engine/core/Scene.h"
#include "pages/InstructionBlock.h"

namespace catalogue {

// The block's template; `stepNumber` is shown on step cards.
engine::ObjectTemplate InstructionBlockTemplate(const InstructionBlock& block, int stepNumber);
// One template per block, in order, steps numbered from 1.
std::vector<engine::ObjectTemplate> InstructionBlockTemplates(
    const std::vector<InstructionBlock>& blocks);

}  // namespace catalogue
