#pragma once
// How a run of text is set: weight and slant of the UI font, and its pixel size.

#include <functional>

namespace engine {

enum class FontWeight { Regular, Bold };
enum class FontSlant { Upright, Italic };

struct FontStyle {
    float pixelSize = 32.0f;
    FontWeight weight = FontWeight::Regular;
    FontSlant slant = FontSlant::Upright;
    bool operator==(const FontStyle&) const = default;
};

}  // namespace engine
