#pragma once
// The locales this build ships and the one selected for localized engine content. The list comes
// from the asset file settings/locales.json ({"locales": ["English (en)", ...]}); the app's own
// texts are localized by TextLocalization, not through here. Main thread only.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {

class LocalizationService {
public:
    // Loaded on first use from settings/locales.json in the packaged assets folder; throws like
    // FromFile, and again on every later call until the file is readable.
    static LocalizationService& Instance();
    // Throws std::runtime_error naming the file and what is wrong with it.
    static LocalizationService FromFile(const std::filesystem::path& file);

    // `source` names where the list came from in error messages.
    LocalizationService(std::vector<std::string> locales, std::string source);

    const std::vector<std::string>& AvailableLocales() const { return _locales; }
    const std::string& Source() const { return _source; }
    // Empty until a locale is selected.
    const std::string& SelectedLocale() const { return _selected; }
    // Throws std::out_of_range for an index outside AvailableLocales.
    void SelectLocale(std::size_t index);

private:
    std::vector<std::string> _locales;
    std::string _source;
    std::string _selected;
};

}  // namespace catalogue
