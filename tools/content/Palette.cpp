/*
 * Holds a fixed table of moods and returns tinted copies of them. ForSeed lets the seed pick both
 * mood and tint, while ForMood looks the mood up by name and uses the seed for the tint alone.
 * Both pass through HueShifted, which rotates the colours one by one with RotateHue. Mix and
 * Scaled stand apart as arithmetic for the painters.
 */
#include "tools/content/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "tools/content/SeededRandom.h"

namespace content {

namespace {

using engine::Color;

// The eleven values are matched to Palette's fields by position, so their order must follow the
// declaration; two swapped colours would still compile.
Palette Make(std::array<std::uint32_t, 11> rgb, bool night) {
    const auto c = [&](int i) { return Color::FromRgb(rgb[static_cast<std::size_t>(i)]); };
    return {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(10), night};
}

// skyTop, skyBottom, sun, ridgeFar, ridgeNear, grass, dirt, stone, accentLight, accentDark, leaves
struct Mood {
    std::string_view name;
    Palette palette;
};

// ForSeed picks by index, so adding, removing or reordering moods changes which one existing seeds
// get. ForMood depends on the names alone.
const std::array<Mood, 12> Moods = {{
    {"meadow", Make({0x4A6FB5, 0xF7C59F, 0xFFF1C1, 0x8E8DBE, 0x5B7A8C, 0x6DBE45, 0x8B5A2B, 0x7D7D7D,
                     0xE8D8B0, 0xA0522D, 0x3E8E3E},
                    false)},
    {"sunset", Make({0x2E1A47, 0xFF8C42, 0xFFD166, 0xB5523B, 0x7A2E2E, 0xE9C46A, 0xC08552, 0x9C6644,
                     0xF4E1C1, 0x6B3E26, 0x2A9D8F},
                    false)},
    {"frozen-night", Make({0x0B1026, 0x2B4C7E, 0xE6F0FF, 0x3A5A8C, 0x22385E, 0xEAF4FF, 0x6B7A8F,
                           0x4F5D75, 0x9AD1F5, 0x3D5A80, 0x2F5D50},
                          true)},
    {"nether", Make({0x1A0505, 0x7A1F0F, 0xFF9E3D, 0x5C1A12, 0x3B0D0A, 0xB3261E, 0x6E1B16, 0x3A2A2A,
                     0xFFB347, 0x4A1C1C, 0xC2410C},
                    false)},
    {"lagoon", Make({0x1E88E5, 0xB3E5FC, 0xFFFDE7, 0x4FC3F7, 0x0288D1, 0x7CCF5A, 0xD9B382, 0x8FA3AD,
                     0xFFFFFF, 0x00838F, 0x2E7D32},
                    false)},
    {"end", Make({0x120A1F, 0x3C1F5C, 0xE0B0FF, 0x4B2E6B, 0x2C1A40, 0xEDE6A8, 0xC9C08A, 0x6B5A8A,
                  0xD7A8FF, 0x5B2A86, 0x8E44AD},
                 true)},
    {"cherry", Make({0x7FB3E6, 0xFDE2F3, 0xFFFFFF, 0xC9A7D9, 0x9C7BB0, 0x8CD867, 0x7A5230, 0x9E9E9E,
                     0xFFFFFF, 0x8D6E63, 0xF8A5C2},
                    false)},
    {"autumn", Make({0x5D8AA8, 0xF6D8AE, 0xFFF3B0, 0xB07D62, 0x7F5539, 0xA7C957, 0x7F4F24, 0x6C757D,
                     0xDDA15E, 0x582F0E, 0xE76F51},
                    false)},
    {"jungle", Make({0x264653, 0xE9C46A, 0xFFE8A3, 0x3D7A5C, 0x1F4E3D, 0x55A630, 0x6F4518, 0x5E6472,
                     0xB5E48C, 0x3A5A40, 0x2B9348},
                    false)},
    {"swamp", Make({0x4B5D67, 0xC9D6B8, 0xF1F7D6, 0x7E8F7C, 0x52634F, 0x6A8D3A, 0x4E3B2A, 0x5A5A52,
                    0xC5E1A5, 0x3E4C35, 0x4B6B2F},
                   false)},
    {"aurora", Make({0x06141B, 0x1B5E52, 0xCCFFEE, 0x21495A, 0x12303D, 0xDFF6F0, 0x5E6E75, 0x3C4A51,
                     0x7FFFD4, 0x2D6A6A, 0x1E5631},
                    true)},
    {"neon", Make({0x3A0CA3, 0xF72585, 0xFFF3FF, 0x7209B7, 0x480CA8, 0x4CC9F0, 0x4361EE, 0x3F37C9,
                   0xFFD6FF, 0xB5179E, 0x80FFDB},
                  false)},
}};

// At 0 degrees cosA is 1 and k and s are 0, which leaves the colour as it is. At 120 degrees cosA
// is -0.5 and k and s are 0.5, so pure red (1, 0, 0) becomes pure green (0, 1, 0). The weights in
// each row add up to 1, so greys do not change.
Color RotateHue(const Color& color, float degrees) {
    // Rotation about the grey axis keeps lightness close and needs no HSV round trip.
    const float angle = degrees * 3.14159265f / 180.0f;
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    const float k = (1.0f - cosA) / 3.0f;
    const float s = std::sqrt(1.0f / 3.0f) * sinA;
    // Rotating a saturated colour can push a channel below 0 or above 1, so the results are cut
    // back to that range.
    const auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {clamp(color.r * (cosA + k) + color.g * (k - s) + color.b * (k + s)),
            clamp(color.r * (k + s) + color.g * (cosA + k) + color.b * (k - s)),
            clamp(color.r * (k - s) + color.g * (k + s) + color.b * (cosA + k)), color.a};
}

}  // namespace

Palette Palette::ForSeed(std::uint64_t seed) {
    SeededRandom random(seed);
    // The first draw picks the mood and the second the tint; swapping them would give every seed
    // another look.
    const Palette& mood = Moods[random.Next() % Moods.size()].palette;
    return mood.HueShifted(random.Range(-24.0f, 24.0f));
}

// Names must match exactly, including case. The tint is the first draw here but the second in
// ForSeed, and its range is narrower, so one seed gives different tints in the two functions.
std::optional<Palette> Palette::ForMood(std::string_view name, std::uint64_t seed) {
    const auto found = std::find_if(Moods.begin(), Moods.end(),
                                    [&](const Mood& mood) { return mood.name == name; });
    if (found == Moods.end()) {
        return std::nullopt;
    }
    SeededRandom random(seed);
    return found->palette.HueShifted(random.Range(-16.0f, 16.0f));
}

// The initialiser is positional and must list the colours in declaration order. The night flag is
// carried over, so a tinted night mood still counts as night.
Palette Palette::HueShifted(float degrees) const {
    return {RotateHue(skyTop, degrees),      RotateHue(skyBottom, degrees),
            RotateHue(sun, degrees),         RotateHue(ridgeFar, degrees),
            RotateHue(ridgeNear, degrees),   RotateHue(grass, degrees),
            RotateHue(dirt, degrees),        RotateHue(stone, degrees),
            RotateHue(accentLight, degrees), RotateHue(accentDark, degrees),
            RotateHue(leaves, degrees),      night};
}

// Linear in all four channels, alpha included: 0.2 to 0.6 by 0.25 gives 0.3. The amount is not
// clamped, so values outside 0..1 overshoot the two colours.
Color Mix(const Color& from, const Color& to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

// Factors above 1 saturate, as 0.8 times 1.5 gives 1, and alpha is left alone.
Color Scaled(const Color& color, float factor) {
    const auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {clamp(color.r * factor), clamp(color.g * factor), clamp(color.b * factor), color.a};
}

}  // namespace content
