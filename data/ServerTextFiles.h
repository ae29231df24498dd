#pragma once
// The text files of a remote add-on. The name file is a JSON object with "Name" and, optionally,
// "ShortDescription" (the list card's text); the description file one with "Description" and,
// optionally, "SupportedVersions". Each is an array of localized strings: objects with "Language"
// (the system-language number, English 10, or its name, "English") and "Item" (the text). Member
// names are matched without regard to letter case; unknown members, and texts in a language this
// app does not know, are ignored; a byte-order mark is allowed. Main thread or any other: no shared
// state.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/AddonName.h"
#include "data/AddonShortDescription.h"
#include "data/AddonTextFill.h"

namespace catalogue {

class ServerTextFiles {
public:
    // Each throws std::runtime_error saying what is wrong (not JSON, a member of the wrong type,
    // a Language that is neither a number nor a name).
    static AddonName ParseAddonName(std::string_view json);
    // Empty when the name file has none.
    static AddonShortDescription ParseAddonShortDescription(std::string_view json);
    static AddonTextFill ParseAddonTextFill(std::string_view json);

    // The whole file, of at most sizeLimit bytes; throws std::runtime_error naming it.
    static std::string ReadText(const std::filesystem::path& file, std::uint64_t sizeLimit);
};

}  // namespace catalogue
