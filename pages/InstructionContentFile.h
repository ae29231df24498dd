#pragma once
// Reads the packaged instruction file (instructions/instructions.json in the packaged assets):
// for "Addon", "World" and "Skins", a "short" and a "long" list of content blocks. A block has a
// "kind" ("heading", "step" or "note"), texts by language name ("title", "text"), a "picture"
// path relative to the assets folder (steps) and "tags" (headings). Every offered language is
// required in each text; pictures must exist inside the assets folder.

#include <filesystem>
#include <map>

#include "pages/InstructionBlock.h"
#include "pages/InstructionType.h"

namespace catalogue {

class InstructionContentFile {
public:
    static constexpr const char* FileName = "instructions/instructions.json";
    static constexpr std::size_t MaxBlocks = 40;
    static constexpr std::size_t MaxTextLength = 2000;
    static constexpr std::size_t MaxTags = 6;
    static constexpr std::size_t MaxTagLength = 24;

    // Throws std::runtime_error for a file that is unreadable, damaged or incomplete; the message
    // names the file, the list and block (index from 0) and the field, e.g.
    // `instructions.json: World.long[2]: field "picture": file instructions/x.jpg not found`.
    static InstructionContentFile Load(const std::filesystem::path& file);

    // Throws std::out_of_range for a type without content (Shaders).
    const InstructionBlockLists& Of(InstructionType type) const;

private:
    std::map<InstructionType, InstructionBlockLists> _lists;
};

}  // namespace catalogue
