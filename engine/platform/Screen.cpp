/*
 * Turns size and rectangle texts into checked values and works out the safe area. Both parsers
 * split the text at their separator, insist on the exact number of parts and convert each part
 * whole; a failure goes through Fail, which fills the caller's message if one was asked for and
 * returns nothing. They leave the stored screen state alone, so a caller applies a result with
 * SetSize or SetSafeArea.
 */
#include "engine/platform/Screen.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// from_chars skips no spaces and takes no leading plus sign, and a text counts only when it is
// used up to its end: as an int 1080 passes, 1080px and 99999999999 do not.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Empty parts are kept, so 1080x gives 1080 and an empty part. The parts are views into the given
// text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

template <typename T>
std::optional<T> Fail(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
    return std::nullopt;
}

}  // namespace

Rect Screen::SafeArea() {
    // Worked out on each call, so without a set area it follows SetSize; a set one stays as it is.
    return _safeArea ? *_safeArea
                     : Rect(0.0f, 0.0f, static_cast<float>(_size.width),
                            static_cast<float>(_size.height));
}

std::optional<Screen::Resolution> Screen::ParseSize(std::string_view text, std::string* error) {
    std::vector<std::string_view> parts = Split(text, 'x');
    if (parts.size() != 2) {
        return Fail<Resolution>(
            error, "expected WIDTHxHEIGHT like 1080x1920, got '" + std::string(text) + "'");
    }
    std::optional<int> width = ParseNumber<int>(parts[0]);
    std::optional<int> height = ParseNumber<int>(parts[1]);
    if (!width || !height || *width <= 0 || *height <= 0) {
        return Fail<Resolution>(error, "width and height must be positive whole numbers, got '" +
                                           std::string(text) + "'");
    }
    return Resolution{*width, *height};
}

std::optional<Rect> Screen::ParseRect(std::string_view text, std::string* error) {
    std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != 4) {
        return Fail<Rect>(error, "expected X,Y,WIDTH,HEIGHT like 0,80,1080,1760, got '" +
                                     std::string(text) + "'");
    }
    float values[4];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::optional<float> value = ParseNumber<float>(parts[i]);
        // from_chars also accepts inf and nan as floats, so they are refused here.
        if (!value || !std::isfinite(*value)) {
            return Fail<Rect>(error, "'" + std::string(parts[i]) + "' in '" + std::string(text) +
                                         "' is not a number");
        }
        values[i] = *value;
    }
    if (values[2] < 0.0f || values[3] < 0.0f) {
        return Fail<Rect>(error,
                          "width and height must not be negative, got '" + std::string(text) + "'");
    }
    return Rect(values[0], values[1], values[2], values[3]);
}

}  // namespace engine
