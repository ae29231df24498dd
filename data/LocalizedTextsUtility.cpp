/*
 * Splits the document twice with the same scanner: first into language blocks, then each block
 * into parts, of which the first must be a language code and the rest are that language's texts.
 * Carriage returns go before anything is matched, since both separators are recognised by bare
 * newlines. The pieces are views into the cleaned copy until the kept ones are copied into the
 * result.
 */
#include "data/LocalizedTextsUtility.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace catalogue {
namespace {

using engine::SystemLanguage;

struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// "ıd" and "ıt" (dotless i) are what lower-casing "ID" and "IT" gives under a Turkish locale.
constexpr std::array<LanguageCode, 11> Codes = {{
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"id", SystemLanguage::Indonesian},
    {"\xC4\xB1"
     "d",
     SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"\xC4\xB1"
     "t",
     SystemLanguage::Italian},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
}};

std::size_t RunOf(std::string_view text, std::size_t from, char character) {
    std::size_t end = from;
    while (end < text.size() && text[end] == character) {
        ++end;
    }
    return end - from;
}

// The text between matches, empty pieces included; `matchAt(text, i)` gives the length of a match
// starting at i, or 0.
template <class Matcher>
std::vector<std::string_view> SplitAt(std::string_view text, Matcher matchAt) {
    std::vector<std::string_view> pieces;
    std::size_t pieceStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t match = matchAt(text, i);
        if (match == 0) {
            ++i;
            continue;
        }
        pieces.push_back(text.substr(pieceStart, i - pieceStart));
        i += match;
        pieceStart = i;
    }
    // Pushed even when nothing matched or nothing is left, so there is at least one piece and
    // parts.front() in GetByLanguage is valid.
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

// "\n{2,}-{3,}\n"
std::size_t BlockSeparatorAt(std::string_view text, std::size_t at) {
    const std::size_t newlines = RunOf(text, at, '\n');
    if (newlines < 2) {
        return 0;
    }
    const std::size_t hyphens = RunOf(text, at + newlines, '-');
    const std::size_t end = at + newlines + hyphens;
    // The newline ending the hyphen line is part of the match: "\n\n---\n" gives 2 + 3 + 1 = 6.
    // Hyphens at the very end of the text separate nothing.
    return hyphens >= 3 && end < text.size() && text[end] == '\n' ? newlines + hyphens + 1 : 0;
}

// "\n{3,}"
std::size_t PartSeparatorAt(std::string_view text, std::size_t at) {
    const std::size_t newlines = RunOf(text, at, '\n');
    return newlines >= 3 ? newlines : 0;
}

bool IsBlank(std::string_view part) {
    return std::ranges::all_of(part, [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

SystemLanguage LanguageOf(std::string_view code) {
    std::string lower(code);
    // Only ASCII letters change, so the result does not depend on the locale and the bytes of a
    // dotless i reach the table intact.
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const auto found = std::ranges::find(Codes, std::string_view(lower), &LanguageCode::code);
    if (found == Codes.end()) {
        throw std::invalid_argument("Неизвестный язык " + lower);
    }
    return found->language;
}

}  // namespace

std::map<SystemLanguage, std::vector<std::string>> LocalizedTextsUtility::GetByLanguage(
    std::string_view text) {
    std::string cleaned(text);
    std::erase(cleaned, '\r');
    std::map<SystemLanguage, std::vector<std::string>> result;
    for (std::string_view block : SplitAt(cleaned, BlockSeparatorAt)) {
        const std::vector<std::string_view> parts = SplitAt(block, PartSeparatorAt);
        // The code is not trimmed: an empty line after the hyphens makes the first part "\nru",
        // and a single empty line after the code leaves the text attached to it; both throw as
        // unknown.
        const SystemLanguage language = LanguageOf(parts.front());
        std::vector<std::string> texts;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (!IsBlank(parts[i])) {
                texts.emplace_back(parts[i]);
            }
        }
        // A block without texts still enters its language, with an empty list. "id" and its
        // dotless spelling count as the same language here.
        if (!result.emplace(language, std::move(texts)).second) {
            throw std::invalid_argument("the text gives " +
                                        std::string(engine::SystemLanguageName(language)) +
                                        " twice (block \"" + std::string(parts.front()) + "\")");
        }
    }
    return result;
}

}  // namespace catalogue
