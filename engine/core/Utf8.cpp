/*
 * Turns a lead byte into a sequence length and its first payload bits, then folds in six bits from
 * each continuation byte.
 */
#include "engine/core/Utf8.h"

namespace engine {

std::pair<char32_t, std::size_t> Utf8::Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return {Replacement, 1};
    }
    // Tested before the loop, which reads up to `length` bytes without a bounds check.
    if (at + length > text.size()) {
        return {Replacement, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const char next = text[at + i];
        if (!IsContinuation(next)) {
            return {Replacement, 1};
        }
        // E2 82 AC goes 0x2, 0x82, 0x20AC.
        point = (point << 6) | (static_cast<unsigned char>(next) & 0x3F);
    }
    return {point, length};
}

}  // namespace engine
