/*
 * Checks keys in two ways that must agree. IsSafe gives a quick yes or no in one pass; Problem
 * asks it first and searches for the reason only in keys it rejected. UrlPath and Quoted check
 * nothing and accept any key.
 */
#include "loading/ObjectKey.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Ones times a byte value repeats it in all eight bytes: Ones * 0x20 is 0x2020202020202020.
constexpr std::uint64_t Ones = 0x0101010101010101;
constexpr std::uint64_t Lows = 0x7F7F7F7F7F7F7F7F;

// The high bit of every byte of the word that is zero, and of no other (little-endian words).
std::uint64_t ZeroBytes(std::uint64_t word) {
    // Adding 0x7F to the low seven bits sets the high bit unless they are zero, and never carries
    // into the next byte (at most 0xFE). Or-ing in the word covers 0x80 itself. So 0x00 ends as
    // 0x80, and any other byte as 0.
    return ~(((word & Lows) + Lows) | word | Lows);
}

// Whether a byte of the word is a control character or a backslash.
bool HasControlOrBackslash(std::uint64_t word) {
    // A borrow can mark the byte above a real hit as well, which is harmless because only "any or
    // none" is asked. ~word drops bytes from 0x80 up, so UTF-8 text passes.
    const std::uint64_t belowSpace = (word - Ones * 0x20) & ~word & ~Lows;
    return (belowSpace | ZeroBytes(word ^ (Ones * 0x7F)) | ZeroBytes(word ^ (Ones * '\\'))) != 0;
}

// A part of a key from `begin` to `end` can name a file or folder.
bool IsSafePart(std::string_view key, std::size_t begin, std::size_t end) {
    const std::size_t length = end - begin;
    if (length == 0 || length > ObjectKey::MaxPartBytes) {
        return false;
    }
    // Rejects "." and ".." only: ".a" and "..." pass.
    return length > 2 || key[begin] != '.' || (length == 2 && key[begin + 1] != '.');
}

// Why one part of a key cannot name a file or folder, or none.
std::optional<std::string> PartProblem(std::string_view part) {
    if (part.empty()) {
        return "has an empty part";
    }
    if (part == "." || part == "..") {
        return "has a \"" + std::string(part) + "\" part";
    }
    if (part.size() > ObjectKey::MaxPartBytes) {
        return "has a part longer than " + std::to_string(ObjectKey::MaxPartBytes) + " bytes";
    }
    return std::nullopt;
}

}  // namespace

// Eight bytes at a time: object lists hold a million keys.
bool ObjectKey::IsSafe(std::string_view key) {
    // In a little-endian word the lowest byte is the first character, which the slash positions
    // below rely on.
    static_assert(std::endian::native == std::endian::little);
    if (key.empty() || key.size() > MaxKeyBytes || key.front() == '/') {
        return false;
    }
    std::size_t partStart = 0;
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + i, sizeof word);
        if (HasControlOrBackslash(word)) {
            return false;
        }
        // Takes the slashes from first to last, clearing the lowest set bit each round.
        for (std::uint64_t slashes = ZeroBytes(word ^ (Ones * '/')); slashes != 0;
             slashes &= slashes - 1) {
            // A slash in byte 3 sets bit 31, and 31 / 8 gives 3 again.
            const std::size_t slash = i + static_cast<std::size_t>(std::countr_zero(slashes)) / 8;
            if (!IsSafePart(key, partStart, slash)) {
                return false;
            }
            // Kept across words, so a part may span several of them.
            partStart = slash + 1;
        }
    }
    // The up to seven bytes left over: a 20-byte key has 16 checked above and 4 here.
    for (; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (IsControl(c) || c == '\\') {
            return false;
        }
        if (c == '/') {
            if (!IsSafePart(key, partStart, i)) {
                return false;
            }
            partStart = i + 1;
        }
    }
    // The last part has no slash after it. For "a/" it is empty, so the key is rejected.
    return IsSafePart(key, partStart, key.size());
}

std::optional<std::string> ObjectKey::Problem(std::string_view key) {
    if (IsSafe(key)) {
        return std::nullopt;
    }
    if (key.empty()) {
        return "empty";
    }
    if (key.size() > MaxKeyBytes) {
        return "longer than " + std::to_string(MaxKeyBytes) + " bytes";
    }
    if (key.front() == '/') {
        return "absolute";
    }
    if (key.find('\\') != std::string_view::npos) {
        return "contains a backslash";
    }
    for (unsigned char c : key) {
        if (IsControl(c)) {
            return "contains a control character";
        }
    }
    std::size_t partStart = 0;
    // Ends only by finding a bad part, which must exist once the checks above have passed. If
    // IsSafe rejected more than is tested here, substr would throw std::out_of_range past the last
    // part.
    while (true) {
        const std::size_t slash = key.find('/', partStart);
        const std::size_t end = slash == std::string_view::npos ? key.size() : slash;
        if (auto problem = PartProblem(key.substr(partStart, end - partStart))) {
            return problem;
        }
        partStart = end + 1;
    }
}

std::string ObjectKey::UrlPath(std::string_view key) {
    std::string path;
    path.reserve(key.size());
    for (unsigned char c : key) {
        if (IsUnreserved(c) || c == '/') {
            path += static_cast<char>(c);
        } else {
            // "%", two digits and the closing NUL: a space becomes "%20".
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            path += escaped;
        }
    }
    return path;
}

std::string ObjectKey::Quoted(std::string_view key) {
    constexpr std::size_t Shown = 80;
    std::string quoted = "\"";
    // Unsigned, so that bytes from 0x80 up are not taken for negative values and escaped as
    // control characters.
    for (unsigned char c : key.substr(0, Shown)) {
        if (IsControl(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    quoted += key.size() > Shown ? "…\"" : "\"";
    return quoted;
}
