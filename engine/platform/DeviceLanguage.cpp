/*
 * Maps a locale name to one of the engine's languages. Get returns the override if there is one;
 * otherwise it takes the first usable entry from the environment and passes it to FromLocale,
 * which cuts off the language code and looks it up in a table. Only Chinese looks further, at the
 * script or region after the code. Nothing is cached except the override, so a changed environment
 * shows at the next call.
 */
#include "engine/platform/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

using Code = std::pair<std::string_view, SystemLanguage>;

// ISO 639-1 codes, plus the withdrawn ones some systems still report ("in", "iw", "sh").
constexpr std::array Codes = {
    Code{"af", SystemLanguage::Afrikaans},     Code{"ar", SystemLanguage::Arabic},
    Code{"eu", SystemLanguage::Basque},        Code{"be", SystemLanguage::Belarusian},
    Code{"bg", SystemLanguage::Bulgarian},     Code{"ca", SystemLanguage::Catalan},
    Code{"zh", SystemLanguage::Chinese},       Code{"cs", SystemLanguage::Czech},
    Code{"da", SystemLanguage::Danish},        Code{"nl", SystemLanguage::Dutch},
    Code{"en", SystemLanguage::English},       Code{"et", SystemLanguage::Estonian},
    Code{"fo", SystemLanguage::Faroese},       Code{"fi", SystemLanguage::Finnish},
    Code{"fr", SystemLanguage::French},        Code{"de", SystemLanguage::German},
    Code{"el", SystemLanguage::Greek},         Code{"he", SystemLanguage::Hebrew},
    Code{"iw", SystemLanguage::Hebrew},        Code{"hu", SystemLanguage::Hungarian},
    Code{"is", SystemLanguage::Icelandic},     Code{"id", SystemLanguage::Indonesian},
    Code{"in", SystemLanguage::Indonesian},    Code{"it", SystemLanguage::Italian},
    Code{"ja", SystemLanguage::Japanese},      Code{"ko", SystemLanguage::Korean},
    Code{"lv", SystemLanguage::Latvian},       Code{"lt", SystemLanguage::Lithuanian},
    Code{"no", SystemLanguage::Norwegian},     Code{"nb", SystemLanguage::Norwegian},
    Code{"nn", SystemLanguage::Norwegian},     Code{"pl", SystemLanguage::Polish},
    Code{"pt", SystemLanguage::Portuguese},    Code{"ro", SystemLanguage::Romanian},
    Code{"ru", SystemLanguage::Russian},       Code{"sh", SystemLanguage::SerboCroatian},
    Code{"sr", SystemLanguage::SerboCroatian}, Code{"hr", SystemLanguage::SerboCroatian},
    Code{"bs", SystemLanguage::SerboCroatian}, Code{"sk", SystemLanguage::Slovak},
    Code{"sl", SystemLanguage::Slovenian},     Code{"es", SystemLanguage::Spanish},
    Code{"sv", SystemLanguage::Swedish},       Code{"th", SystemLanguage::Thai},
    Code{"tr", SystemLanguage::Turkish},       Code{"uk", SystemLanguage::Ukrainian},
    Code{"vi", SystemLanguage::Vietnamese},
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Chinese is told apart by script ("Hans"/"Hant") or, failing that, by region.
SystemLanguage ChineseVariant(std::string_view rest) {
    std::string lower = Lower(rest);
    // The script may stand anywhere, but a region counts only at the start: "TW.UTF-8" matches by
    // region, "Hant-CN" by script. "Hans-HK" fails both tests here and is caught by the script
    // test below.
    if (lower.find("hant") != std::string::npos || lower.starts_with("tw") ||
        lower.starts_with("hk") || lower.starts_with("mo")) {
        return SystemLanguage::ChineseTraditional;
    }
    if (lower.find("hans") != std::string::npos || lower.starts_with("cn") ||
        lower.starts_with("sg")) {
        return SystemLanguage::ChineseSimplified;
    }
    // Neither script nor a listed region, so the variant stays open.
    return SystemLanguage::Chinese;
}

// The first of the locale variables that is set; LANGUAGE may list several, colon-separated.
std::string_view EnvironmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        std::string_view locale = value != nullptr ? value : "";
        // Without a colon, find gives npos and the whole value is kept. "id:en" becomes "id",
        // while ":en" becomes empty and the next variable is tried.
        locale = locale.substr(0, locale.find(':'));
        if (!locale.empty()) {
            return locale;
        }
    }
    // An empty locale matches no code, so FromLocale turns it into Unknown.
    return {};
}

}  // namespace

SystemLanguage DeviceLanguage::Get() {
    // The environment is not consulted at all while an override is set.
    return _override ? *_override : FromLocale(EnvironmentLocale());
}

void DeviceLanguage::Override(SystemLanguage language) {
    _override = language;
}

void DeviceLanguage::ClearOverride() {
    _override.reset();
}

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or a tag like "zh-Hant-TW".
    std::size_t end = locale.find_first_of("_-.@");
    // "pt_BR.UTF-8" is cut at index 2 and leaves "pt"; for "en" the end is npos and the whole name
    // is used. Lowering the case lets "EN" match the table too.
    std::string language = Lower(locale.substr(0, end));
    for (const auto& [code, value] : Codes) {
        // The whole code must match, so a three-letter code such as "fil" is not taken for "fi".
        if (code == language) {
            // Only a '_' or '-' introduces a script or region; "zh.UTF-8" has just a codeset and
            // stays plain Chinese. The npos test must come first, as it keeps locale[end] within
            // the name.
            if (value != SystemLanguage::Chinese || end == std::string_view::npos ||
                (locale[end] != '_' && locale[end] != '-')) {
                return value;
            }
            // Passes on what follows the separator: "zh_TW.UTF-8" gives "TW.UTF-8".
            return ChineseVariant(locale.substr(end + 1));
        }
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
