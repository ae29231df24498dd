/*
 * Holds the app's current language and ties it to the stored preference and the list of shipped
 * locales. Construction chooses a start language, stores it through SetLanguage and then selects
 * its locale. Later changes also go through SetLanguage, which saves the new value before it
 * announces it.
 */
#include "prefs/language/NowLanguage.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Prefs.h"
#include "prefs/language/LocalizationService.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// The order matters: an index here is the position that choosers and SelectLocale work with, and
// entry 0 is the fallback. A language added here also needs exactly one matching locale in the
// list, or construction throws.
constexpr std::array<SystemLanguage, 2> Offered = {SystemLanguage::English,
                                                   SystemLanguage::Indonesian};

std::string_view NameUpToFirstSpace(std::string_view locale) {
    // Without a space find returns npos and substr keeps the whole name, so "English (en)" and
    // "English" both give "English".
    return locale.substr(0, locale.find(' '));
}

}  // namespace

NowLanguage& NowLanguage::Instance() {
    static NowLanguage instance(LocalizationService::Instance());
    return instance;
}

std::span<const SystemLanguage> NowLanguage::PossibleLanguages() {
    return Offered;
}

int NowLanguage::PositionOf(SystemLanguage language) {
    const auto found = std::ranges::find(Offered, language);
    return found == Offered.end() ? -1 : static_cast<int>(found - Offered.begin());
}

NowLanguage::NowLanguage(LocalizationService& localization) {
    // This must come before SelectLocale, which reads _language. The event it raises reaches
    // nobody, because nothing can subscribe before the constructor has run. If SelectLocale then
    // throws, the chosen language has already been saved.
    SetLanguage(ChooseAtStart());
    SelectLocale(localization);
}

void NowLanguage::SetLanguage(SystemLanguage language) {
    if (language == _language) {
        return;
    }
    // Set before the event is raised, so a listener that asks for Language() gets the new value.
    _language = language;
    engine::Prefs& prefs = engine::Prefs::Instance();
    prefs.SetInt(LanguageKey, static_cast<int>(language));
    prefs.Save();
    OnLanguageChange.Raise(language);
}

void NowLanguage::SetLanguageAt(int position) {
    if (position >= 0 && position < static_cast<int>(Offered.size())) {
        SetLanguage(Offered[static_cast<std::size_t>(position)]);
    }
}

SystemLanguage NowLanguage::ChooseAtStart() {
    const engine::Prefs& prefs = engine::Prefs::Instance();
    // The cast accepts whatever number is stored. One that is not offered ends up as Offered[0]
    // below, without a look at the device language, because the key exists.
    const SystemLanguage candidate = prefs.HasKey(LanguageKey)
                                         ? static_cast<SystemLanguage>(prefs.GetInt(LanguageKey))
                                         : engine::DeviceLanguage::Get();
    return PositionOf(candidate) >= 0 ? candidate : Offered[0];
}

// The locale of each offered language is collected in offered order, so the current language's
// position picks its locale; that only holds with exactly one locale per offered language.
void NowLanguage::SelectLocale(LocalizationService& localization) const {
    const std::vector<std::string>& locales = localization.AvailableLocales();
    std::vector<std::size_t> collected;
    for (SystemLanguage language : Offered) {
        const std::string_view name = engine::SystemLanguageName(language);
        std::vector<std::size_t> matches;
        for (std::size_t i = 0; i < locales.size(); ++i) {
            if (NameUpToFirstSpace(locales[i]) == name) {
                matches.push_back(i);
            }
        }
        // Every offered language is checked, not just the current one, so an unfit list fails
        // whatever language is in use.
        if (matches.size() != 1) {
            std::string message = localization.Source() + ": " + std::to_string(matches.size()) +
                                  " locales for " + std::string(name) +
                                  "; each offered language needs exactly one whose name up to "
                                  "the first space is \"" +
                                  std::string(name) + "\"";
            for (std::size_t i : matches) {
                message += (i == matches.front() ? " (found \"" : ", \"") + locales[i] + "\"";
            }
            throw std::runtime_error(matches.empty() ? message : message + ")");
        }
        // For the list "Indonesian (id)", "English (en)" this collects 1 for English and then 0
        // for Indonesian; with Indonesian current, at position 1, locale 0 is selected.
        collected.push_back(matches.front());
    }
    localization.SelectLocale(collected[static_cast<std::size_t>(PositionOf(_language))]);
}

}  // namespace catalogue
