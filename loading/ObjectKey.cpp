#include "loading/ObjectKey.h"

#include <cstdio>

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::optional<std::string> ObjectKey::Problem(std::string_view key) {
    if (key.empty()) {
        return "empty";
    }
    if (key.size() > MaxKeyBytes) {
        return "longer than " + std::to_string(MaxKeyBytes) + " bytes";
    }
    if (key.front() == '/') {
        return "absolute";
    }
    for (unsigned char c : key) {
        if (c == '\\') {
            return "contains a backslash";
        }
        if (IsControl(c)) {
            return "contains a control character";
        }
    }
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find('/', start);
        if (end == std::string_view::npos) {
            end = key.size();
        }
        const std::string_view part = key.substr(start, end - start);
        if (part.empty()) {
            return "has an empty part";
        }
        if (part == "." || part == "..") {
            return "has a \"" + std::string(part) + "\" part";
        }
        if (part.size() > MaxPartBytes) {
            return "has a part longer than " + std::to_string(MaxPartBytes) + " bytes";
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string ObjectKey::UrlPath(std::string_view key) {
    std::string path;
    path.reserve(key.size());
    for (unsigned char c : key) {
        if (IsUnreserved(c) || c == '/') {
            path += static_cast<char>(c);
        } else {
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
