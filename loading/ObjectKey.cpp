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

// The code point of the invisible control character (C1, or one that changes the direction of
// text) whose UTF-8 form starts at `at`, and the form's length; {0, 0} for anything else. Such
// characters make a key, and a log line that shows it, read differently from what it is.
struct Invisible {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Invisible InvisibleControlAt(std::string_view key, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < key.size() ? static_cast<unsigned char>(key[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
        return {static_cast<char32_t>(byte(1)), 2};
    }
    if (lead == 0xD8 && byte(1) == 0x9C) {
        return {U'\u061C', 2};
    }
    if (lead == 0xE2) {
        const char32_t codePoint = 0x2000 | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        if ((byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80 &&
            (codePoint == 0x200E || codePoint == 0x200F ||
             (codePoint >= 0x202A && codePoint <= 0x202E) ||
             (codePoint >= 0x2066 && codePoint <= 0x2069))) {
            return {codePoint, 3};
        }
    }
    return {};
}

bool HasInvisibleControl(std::string_view key) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (InvisibleControlAt(key, i).length != 0) {
            return true;
        }
    }
    return false;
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
    static_assert(std::endian::native == std::endian::little);
    if (key.empty() || key.size() > MaxKeyBytes || key.front() == '/') {
        return false;
    }
    std::size_t partStart = 0;
    std::size_t i = 0;
    std::uint64_t highBits = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + i, sizeof word);
        if (HasControlOrBackslash(word)) {
            return false;
        }
        highBits |= word & ~Lows;
        for (std::uint64_t slashes = ZeroBytes(word ^ (Ones * '/')); slashes != 0;
             slashes &= slashes - 1) {
            const std::size_t slash = i + static_cast<std::size_t>(std::countr_zero(slashes)) / 8;
            if (!IsSafePart(key, partStart, slash)) {
                return false;
            }
            partStart = slash + 1;
        }
    }
    for (; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (IsControl(c) || c == '\\') {
            return false;
        }
        highBits |= c & 0x80;
        if (c == '/') {
            if (!IsSafePart(key, partStart, i)) {
                return false;
            }
            partStart = i + 1;
        }
    }
    // Only keys beyond ASCII can hold an invisible control character.
    return IsSafePart(key, partStart, key.size()) && (highBits == 0 || !HasInvisibleControl(key));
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
    for (std::size_t i = 0; i < key.size(); ++i) {
        const Invisible invisible = InvisibleControlAt(key, i);
        if (invisible.length != 0) {
            return invisible.codePoint < 0x100 ? "contains a C1 control character"
                                               : "contains a bidirectional control character";
        }
    }
    std::size_t partStart = 0;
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
    const std::string_view shown = key.substr(0, Shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto c = static_cast<unsigned char>(shown[i]);
        const Invisible invisible = InvisibleControlAt(shown, i);
        if (IsControl(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            quoted += escaped;
        } else if (invisible.length != 0) {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u%04X",
                          static_cast<unsigned>(invisible.codePoint));
            quoted += escaped;
            i += invisible.length - 1;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    quoted += key.size() > Shown ? "…\"" : "\"";
    return quoted;
}
