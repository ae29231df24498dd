#pragma once
// What handing an add-on file to the game came to. The numbers are stable: pages and logs rely on
// them.

#include <cstdint>
#include <string_view>

namespace catalogue {

enum class OpenAddonResult : std::int32_t {
    // The file was handed to the desktop's open-with program.
    Success = 0,
    // No file at the path: the copy was removed or moved, or the path is empty.
    Deleted = 1,
    // The game is not installed, or nothing on the desktop can open the file.
    NotInstalled = 2,
    // The hand-over failed for another reason (reported).
    Unknown = 3,
};

constexpr std::string_view OpenAddonResultName(OpenAddonResult result) {
    switch (result) {
        case OpenAddonResult::Success:
            return "Success";
        case OpenAddonResult::Deleted:
            return "Deleted";
        case OpenAddonResult::NotInstalled:
            return "NotInstalled";
        case OpenAddonResult::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace catalogue
