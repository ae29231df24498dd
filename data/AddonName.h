#pragma once
// The localized name of an add-on, one entry per language.

#include <vector>

#include "prefs/language/LocalizedString.h"

namespace catalogue {

struct AddonName {
    std::vector<LocalizedString> Name;
};

}  // namespace catalogue
