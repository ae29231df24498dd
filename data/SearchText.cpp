#include "data/SearchText.h"

#include <array>
#include <cstdint>

#include "engine/core/Utf8.h"

namespace catalogue {
namespace {
// U+00C0 .. U+00FF; empty for the signs that separate words (the multiplication and division
// signs).
constexpr std::array<const char*, 64> Latin1{
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
// U+0100 .. U+017F, one base letter each.
constexpr std::string_view LatinExtendedA =
    "aaaaaaccccccccdd"
    "ddeeeeeeeeeegggg"
    "gggghhhhiiiiiiii"
    "iiiijjkkklllllll"
    "lllnnnnnnnnnoooo"
    "oooorrrrrrssssss"
    "ssttttttuuuuuuuu"
    "uuuuwwyyyzzzzzzs";

bool IsCombiningMark(char32_t point) {
    return point >= 0x0300 && point <= 0x036F;
}

// Other scripts' letters are kept as they are; punctuation and spaces of the general blocks
// separate words.
bool IsSeparator(char32_t point) {
    return point == engine::Utf8::Replacement || (point >= 0x80 && point < 0xC0) ||
           (point >= 0x2000 && point < 0x2070) || (point >= 0x3000 && point < 0x3040) ||
           point == 0xFEFF;
}
}  // namespace

std::vector<std::string> SearchText::Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = engine::Utf8::Decode(text, at);
        if (point < 0x80) {
            const char c = static_cast<char>(point);
            if (c >= 'A' && c <= 'Z') {
                word += static_cast<char>(c - 'A' + 'a');
            } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                word += c;
            } else {
                endWord();
            }
        } else if (point >= 0xC0 && point <= 0xFF) {
            const std::string_view base = Latin1[point - 0xC0];
            base.empty() ? endWord() : void(word += base);
        } else if (point >= 0x100 && point <= 0x17F) {
            word += LatinExtendedA[point - 0x100];
        } else if (IsCombiningMark(point)) {
            // The mark belongs to the letter before it, which is already folded.
        } else if (IsSeparator(point)) {
            endWord();
        } else {
            word.append(text.substr(at, length));
        }
        at += length;
    }
    endWord();
    return words;
}

}  // namespace catalogue
