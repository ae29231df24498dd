/*
 * Builds a map by language from a list of translations, adding bold tags to each text on request.
 * A repeated language is an error, and an empty list gives an empty map.
 */
#include "prefs/language/LocalizationConverter.h"

#include <stdexcept>

namespace catalogue {

LocalizedTexts LocalizationConverter::Convert(const std::vector<LocalizedString>& textsInList,
                                              Emphasis emphasis) {
    LocalizedTexts texts;
    for (const LocalizedString& entry : textsInList) {
        std::string text = emphasis == Emphasis::Bold ? "<b>" + entry.Item + "</b>" : entry.Item;
        // The text may be moved even if the insertion fails, since the error message uses only the
        // entry's language.
        if (!texts.emplace(entry.Language, std::move(text)).second) {
            throw std::invalid_argument("localized text lists " +
                                        std::string(engine::SystemLanguageName(entry.Language)) +
                                        " twice");
        }
    }
    return texts;
}

}  // namespace catalogue
