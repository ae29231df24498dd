#pragma once
// One content block of an instruction page, as the packaged instruction file describes it: a
// heading (title, lead text and file-type tags), a numbered step (title, text and a step
// picture) or a note (optional title and a text). Texts are per language.

#include <filesystem>
#include <string>
#include <vector>

#include "prefs/language/LocalizedString.h"

namespace catalogue {

enum class InstructionBlockKind { Heading, Step, Note };

struct InstructionBlock {
    InstructionBlockKind kind = InstructionBlockKind::Step;
    std::vector<LocalizedString> title;  // empty for a note without a title
    std::vector<LocalizedString> text;
    std::filesystem::path picture;  // steps only: the picture file
    std::vector<std::string> tags;  // headings only
};

// The blocks of the short and of the long instruction for one kind of content, in page order.
struct InstructionBlockLists {
    std::vector<InstructionBlock> shortInstruction;
    std::vector<InstructionBlock> longInstruction;
};

}  // namespace catalogue
