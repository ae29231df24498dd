#pragma once
// The short text of an add-on's list card, one entry per language.

#include <vector>

#include "prefs/language/LocalizedString.h"

namespace catalogue {

struct AddonShortDescription {
    std::vector<LocalizedString> ShortDescription;
};

}  // namespace catalogue
