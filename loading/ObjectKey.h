#pragma once
// Bucket object keys are outside input: a key becomes a path inside the cache folder and a part of
// an address, so it is checked before either is formed.

#include <optional>
#include <string>
#include <string_view>

class ObjectKey {
public:
    // Longest key part and longest key, in bytes, that every common file system takes.
    static constexpr std::size_t MaxPartBytes = 255;
    static constexpr std::size_t MaxKeyBytes = 1024;

    // Why the key cannot name a file inside the cache folder, or none when it can: empty,
    // absolute, a backslash, a control character (NUL and C1 included) or one that changes the
    // direction of text, an empty, "." or ".." part, or longer than MaxPartBytes / MaxKeyBytes.
    static std::optional<std::string> Problem(std::string_view key);
    // No problem, told fast.
    static bool IsSafe(std::string_view key);

    // The key as an address path: every byte outside the unreserved set and "/" percent-encoded,
    // so a key is always taken literally ("?" or "#" cannot turn into a query or a fragment).
    static std::string UrlPath(std::string_view key);

    // The key for a message: quoted, control characters (C1 and direction changes included)
    // escaped, cut short after 80 bytes.
    static std::string Quoted(std::string_view key);
};
