#pragma once
// The long description of an add-on and the game versions it works with, one entry per language.

#include <optional>
#include <vector>

#include "prefs/language/LocalizedString.h"

namespace catalogue {

struct AddonTextFill {
    std::vector<LocalizedString> Description;
    // Absent when the add-on names no versions.
    std::optional<std::vector<LocalizedString>> SupportedVersions;

    // False both for an absent list and for an empty one.
    bool IsSupportedVersionsExist() const {
        return SupportedVersions.has_value() && !SupportedVersions->empty();
    }
};

}  // namespace catalogue
