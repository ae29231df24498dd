/*
 * Splits an array's text at plausible commas first and judges the guess afterwards. Cut strips the
 * outer brackets and, near each even share, takes the next comma standing between two braces,
 * without knowing whether it lies in a string or a nested value. HoldsWholeElements then walks one
 * run, jumping over strings and counting bracket depth. The runs are views into the caller's text,
 * which must outlive them.
 */
#include "data/JsonArrayRuns.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace catalogue {
namespace {

bool IsJsonWhitespace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::size_t SkipWhitespace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsJsonWhitespace(text[at])) {
        ++at;
    }
    return at;
}

constexpr std::uint64_t Ones = 0x0101010101010101;
constexpr std::uint64_t Lows = 0x7F7F7F7F7F7F7F7F;

// The high bit of every byte of the word that equals `c`, and of no other (little-endian words).
std::uint64_t BytesEqual(std::uint64_t word, char c) {
    // Equal bytes become 0 here. Adding 0x7F to a byte's low seven bits sets its high bit unless
    // they are all 0, and the sum stays within 0xFE, so nothing carries into the next byte. A
    // matching byte goes 0x00, 0x7F, then 0x80 after the complement.
    const std::uint64_t differ = word ^ (Ones * static_cast<unsigned char>(c));
    return ~(((differ & Lows) + Lows) | differ | Lows);
}

// The first quote or backslash from `at` on, eight bytes at a time; npos when there is none.
std::size_t QuoteOrBackslash(std::string_view text, std::size_t at) {
    static_assert(std::endian::native == std::endian::little);
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (const std::uint64_t hits = BytesEqual(word, '"') | BytesEqual(word, '\\')) {
            // A lower byte is an earlier character, so the lowest hit is the first match: one in
            // byte 2 sets bit 23, and 23 / 8 is 2.
            return at + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
        }
    }
    for (; at < text.size(); ++at) {
        if (text[at] == '"' || text[at] == '\\') {
            return at;
        }
    }
    return std::string_view::npos;
}

// The first comma from `from` on that has a closing brace before it and an opening brace after
// it, whitespace aside; npos when there is none.
std::size_t CommaBetweenObjects(std::string_view text, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at) {
        const void* brace = std::memchr(text.data() + at, '}', text.size() - at);
        if (brace == nullptr) {
            return std::string_view::npos;
        }
        at = static_cast<std::size_t>(static_cast<const char*>(brace) - text.data());
        const std::size_t comma = SkipWhitespace(text, at + 1);
        if (comma < text.size() && text[comma] == ',') {
            const std::size_t next = SkipWhitespace(text, comma + 1);
            if (next < text.size() && text[next] == '{') {
                return comma;
            }
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<std::string_view> JsonArrayRuns::Cut(std::string_view text, std::size_t most) {
    const std::size_t open = SkipWhitespace(text, 0);
    std::size_t close = text.size();
    while (close > open && IsJsonWhitespace(text[close - 1])) {
        --close;
    }
    // The length test keeps a lone bracket from counting as both ends.
    if (close - open < 2 || text[open] != '[' || text[close - 1] != ']') {
        return {};
    }
    const std::string_view inside = text.substr(open + 1, close - open - 2);
    std::vector<std::string_view> runs;
    std::size_t start = 0;
    for (std::size_t i = 1; i < most; ++i) {
        // With 1000 bytes and four runs the searches begin at 250, 500 and 750; if the first cut
        // falls at 600, the second search begins at 601, so cuts never go backwards.
        const std::size_t comma =
            CommaBetweenObjects(inside, std::max(start, inside.size() / most * i));
        if (comma == std::string_view::npos) {
            break;
        }
        runs.push_back(inside.substr(start, comma - start));
        start = comma + 1;
    }
    runs.push_back(inside.substr(start));
    return runs;
}

bool JsonArrayRuns::HoldsWholeElements(std::string_view run) {
    std::size_t depth = 0;
    for (std::size_t at = 0; at < run.size(); ++at) {
        switch (run[at]) {
            case '"':
                // To the closing quote, over escaped characters.
                for (++at;; ++at) {
                    const std::size_t stop = QuoteOrBackslash(run, at);
                    if (stop == std::string_view::npos) {
                        return false;
                    }
                    at = stop;
                    if (run[at] == '"') {
                        break;
                    }
                    // Steps onto the escaped character, so \" does not end the string. After a
                    // backslash at the very end, the next search starts past the run and returns
                    // npos.
                    ++at;
                }
                break;
            case '[':
            case '{':
                ++depth;
                break;
            case ']':
            case '}':
                // The run began inside a nested value: cutting [{"a":[{},{}]}] at its inner comma
                // leaves {}]} as the second run, whose ] arrives at depth 0.
                if (depth == 0) {
                    return false;
                }
                --depth;
                break;
            default:
                break;
        }
    }
    return depth == 0;
}

}  // namespace catalogue
