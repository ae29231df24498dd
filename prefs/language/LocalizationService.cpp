/*
 * Reads the shipped locale names from a JSON asset and remembers which one is selected. FromFile
 * checks the document's shape and every entry before an object exists; the constructor takes its
 * list as given and checks nothing itself.
 */
#include "prefs/language/LocalizationService.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/platform/JsonFile.h"
#include "engine/platform/Paths.h"

namespace catalogue {

LocalizationService& LocalizationService::Instance() {
    static LocalizationService instance =
        FromFile(engine::Paths::PackagedAssetsPath() / "settings" / "locales.json");
    return instance;
}

LocalizationService LocalizationService::FromFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    const nlohmann::json document = engine::JsonFile::Read(file);
    // A root that is not an object gives end() here, so the one test below covers a wrong root, a
    // missing key and a value that is not an array.
    const auto list = document.is_object() ? document.find("locales") : document.end();
    if (list == document.end() || !list->is_array()) {
        throw std::runtime_error(source + ": expected an object with a \"locales\" array");
    }
    std::vector<std::string> locales;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            // The index counts from 0: a bad second entry is reported as locales[1].
            throw std::runtime_error(source + ": locales[" + std::to_string(i) +
                                     "] is not a locale name");
        }
        locales.push_back(entry.get<std::string>());
    }
    return LocalizationService(std::move(locales), source);
}

LocalizationService::LocalizationService(std::vector<std::string> locales, std::string source)
    : _locales(std::move(locales)), _source(std::move(source)) {}

void LocalizationService::SelectLocale(std::size_t index) {
    // at() throws before the assignment, so a bad index leaves the earlier selection in place.
    _selected = _locales.at(index);
}

}  // namespace catalogue
