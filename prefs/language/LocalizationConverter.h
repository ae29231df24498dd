#pragma once
// Turns a localized text (a list of per-language entries) into a map by language, optionally
// wrapping every text in rich-text bold tags.

#include <map>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "prefs/language/LocalizedString.h"

namespace catalogue {

using LocalizedTexts = std::map<engine::SystemLanguage, std::string>;

enum class Emphasis { Plain, Bold };

class LocalizationConverter {
public:
    // Throws std::invalid_argument when a language occurs twice.
    static LocalizedTexts Convert(const std::vector<LocalizedString>& textsInList,
                                  Emphasis emphasis);
};

}  // namespace catalogue
