/*
 * Reorders a per-language picture list into the order of the offered languages, so that a
 * picture's index equals its language's position. It first indexes the list by language, then
 * looks up each offered language.
 */
#include "prefs/LanguagePictures.h"

#include <map>
#include <stdexcept>
#include <string>

#include "prefs/language/NowLanguage.h"

namespace catalogue {

std::vector<std::shared_ptr<engine::Sprite>> LanguagePictures::InOfferedOrder(
    const std::vector<LocalizedSprite>& pictures, std::string_view owner) {
    std::map<engine::SystemLanguage, std::shared_ptr<engine::Sprite>> byLanguage;
    for (const LocalizedSprite& entry : pictures) {
        // emplace does not overwrite an existing key; a false second member therefore reveals a
        // repeated language.
        if (!byLanguage.emplace(entry.Language, entry.Item).second) {
            throw std::invalid_argument(std::string(owner) + ": the pictures list " +
                                        std::string(engine::SystemLanguageName(entry.Language)) +
                                        " twice");
        }
    }
    std::vector<std::shared_ptr<engine::Sprite>> ordered;
    // With English then Indonesian offered, a list of Indonesian, French, English yields the
    // English and Indonesian pictures; the French one is dropped without an error.
    for (engine::SystemLanguage language : NowLanguage::PossibleLanguages()) {
        const auto found = byLanguage.find(language);
        if (found == byLanguage.end()) {
            throw std::invalid_argument(std::string(owner) + ": no picture for " +
                                        std::string(engine::SystemLanguageName(language)));
        }
        ordered.push_back(found->second);
    }
    return ordered;
}

}  // namespace catalogue
