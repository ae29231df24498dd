/*
 * Turns the JSON text of an add-on's files into lists of localized strings, and reads such files
 * from disk. Each Parse method passes its text through ParseObject, then LocalizedStrings finds
 * one member and checks its entries, with LanguageOf settling the language of each. A missing
 * member comes back as nullopt, and the calling method decides whether that is an error, an empty
 * list or a value to pass on. A member of the wrong shape throws instead.
 */
#include "data/ServerTextFiles.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/AsciiCase.h"
#include "engine/platform/SystemLanguage.h"

namespace catalogue {
namespace {

using nlohmann::json;

// The last member so named, whatever its case; null counts as absent.
const json* Find(const json& object, std::string_view name) {
    const json* found = nullptr;
    // Members come in key order, not in the order of the text: with both "NAME" and "name"
    // present, "name" sorts later and wins. The pointer returned leads into object, which must
    // outlive its use.
    for (const auto& [key, value] : object.items()) {
        if (EqualIgnoringAsciiCase(key, name) && !value.is_null()) {
            found = &value;
        }
    }
    return found;
}

json ParseObject(std::string_view text) {
    // The false turns off the parser's own exceptions: bad text gives a discarded value, which is
    // reported below as a plain runtime_error.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        throw std::runtime_error("not valid JSON");
    }
    if (!document.is_object()) {
        throw std::runtime_error("not a JSON object");
    }
    return document;
}

// None for a language this app does not know (a newer bucket may add languages); throws for a
// value that names no language at all.
std::optional<engine::SystemLanguage> LanguageOf(const json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // Only numbers from 0 up to, but not including, Unknown are cast, so 10 gives a language
        // and -1 gives none. A number written as 10.0 is not an integer to the parser and ends at
        // the throw below.
        if (number >= 0 && number < static_cast<std::int64_t>(engine::SystemLanguage::Unknown)) {
            return static_cast<engine::SystemLanguage>(number);
        }
        return std::nullopt;
    }
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        for (int number = 0; number < static_cast<int>(engine::SystemLanguage::Unknown); ++number) {
            const auto language = static_cast<engine::SystemLanguage>(number);
            if (EqualIgnoringAsciiCase(engine::SystemLanguageName(language), name)) {
                return language;
            }
        }
        return std::nullopt;
    }
    throw std::runtime_error("a Language that is neither a number nor a name: " +
                             value.dump().substr(0, 40));
}

std::optional<std::vector<LocalizedString>> LocalizedStrings(const json& object,
                                                             std::string_view member) {
    const json* list = Find(object, member);
    if (list == nullptr) {
        return std::nullopt;
    }
    if (!list->is_array()) {
        throw std::runtime_error("member " + std::string(member) + " is not an array");
    }
    std::vector<LocalizedString> texts;
    for (const json& entry : *list) {
        if (!entry.is_object()) {
            throw std::runtime_error("an entry of " + std::string(member) + " is not an object");
        }
        const json* language = Find(entry, "Language");
        const json* item = Find(entry, "Item");
        // Runs before the language is examined, so an entry without text throws even when its
        // language is unknown. A null Item counts as lacking, because Find passes over nulls.
        if (language == nullptr || item == nullptr || !item->is_string()) {
            throw std::runtime_error("an entry of " + std::string(member) +
                                     " lacks its Language or its Item text");
        }
        // A text in a language this app does not know is one nobody here reads: the others stay.
        if (const auto known = LanguageOf(*language)) {
            texts.push_back({*known, item->get<std::string>()});
        }
    }
    return texts;
}

}  // namespace

AddonName ServerTextFiles::ParseAddonName(std::string_view json) {
    const auto document = ParseObject(json);
    auto name = LocalizedStrings(document, "Name");
    // Only an absent or null Name fails here; an empty array, or one with unknown languages alone,
    // gives an empty list.
    if (!name) {
        throw std::runtime_error("no member Name");
    }
    return {std::move(*name)};
}

AddonShortDescription ServerTextFiles::ParseAddonShortDescription(std::string_view json) {
    const auto document = ParseObject(json);
    // The fallback covers an absent member only; one that is not an array still throws.
    return {
        LocalizedStrings(document, "ShortDescription").value_or(std::vector<LocalizedString>{})};
}

AddonTextFill ServerTextFiles::ParseAddonTextFill(std::string_view json) {
    const auto document = ParseObject(json);
    auto description = LocalizedStrings(document, "Description");
    if (!description) {
        throw std::runtime_error("no member Description");
    }
    // SupportedVersions is passed on as an optional, so an absent member (nullopt) stays distinct
    // from an empty array.
    return {std::move(*description), LocalizedStrings(document, "SupportedVersions")};
}

std::string ServerTextFiles::ReadText(const std::filesystem::path& file, std::uint64_t sizeLimit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        throw std::runtime_error(file.string() + ": cannot read: " + error.message());
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > sizeLimit) {
        throw std::runtime_error(file.string() + ": " + std::to_string(size) +
                                 " bytes, more than " + std::to_string(sizeLimit));
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(size, '\0');
    // Succeeds only when all the measured bytes arrive: a file that could not be opened, or that
    // shrank after it was measured, ends in the throw, while an empty file gives an empty string.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        throw std::runtime_error(file.string() + ": cannot read");
    }
    return text;
}

}  // namespace catalogue
