#pragma once
// UTF-8 as the app's texts hold it, read a code point at a time: a damaged sequence reads as one
// byte of U+FFFD, so a walk over any bytes always moves on. Pure functions.

#include <cstddef>
#include <string_view>
#include <utility>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // The code point at `at` (inside `text`) and its length in bytes.
    static std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at);
    static bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
};

}  // namespace engine
