/*
 * Translates between language numbers and their English names through one table. A name's position
 * is its number, so the table's order must match the enum's; English sits at 10, for example. The
 * lookup by name tries the numbers in turn through the lookup by number.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>

namespace engine {
namespace {

// Indexed by the language's number.
constexpr std::array<std::string_view, 43> Names = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative number becomes a huge index and so also falls back to the last entry, Unknown.
    auto index = static_cast<std::size_t>(language);
    return index < Names.size() ? Names[index] : Names.back();
}

std::optional<SystemLanguage> SystemLanguageNamed(std::string_view name) {
    // Stops before Unknown, so the fallback is not returned as a match. The comparison is exact:
    // english finds nothing.
    for (int number = 0; number < static_cast<int>(SystemLanguage::Unknown); ++number) {
        const auto language = static_cast<SystemLanguage>(number);
        if (SystemLanguageName(language) == name) {
            return language;
        }
    }
    return std::nullopt;
}

}  // namespace engine
