#pragma once
// The colours of one add-on's pictures: a hand-picked mood (dawn meadow, nether, frozen night, ...)
// chosen and tinted by a seed, so every add-on gets its own but always pleasant look.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace content {

struct Palette {
    engine::Color skyTop;
    engine::Color skyBottom;
    engine::Color sun;
    engine::Color ridgeFar;
    engine::Color ridgeNear;
    engine::Color grass;
    engine::Color dirt;
    engine::Color stone;
    engine::Color accentLight;
    engine::Color accentDark;
    engine::Color leaves;
    bool night = false;

    // Any mood, chosen and tinted by the seed.
    static Palette ForSeed(std::uint64_t seed);
    // The named mood ("meadow", "sunset", "frozen-night", "nether", "lagoon", "end", "cherry",
    // "autumn", "jungle", "swamp", "aurora", "neon") tinted a little by the seed; none when the
    // name is unknown.
    static std::optional<Palette> ForMood(std::string_view name, std::uint64_t seed);
    // Every colour turned around the hue circle by the given degrees.
    Palette HueShifted(float degrees) const;
};

// Colour helpers shared by the painters.
engine::Color Mix(const engine::Color& from, const engine::Color& to, float amount);
engine::Color Scaled(const engine::Color& color, float factor);

}  // namespace content
