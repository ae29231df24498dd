#pragma once
// What tells the three kinds of instruction pictures apart: the background tint, the accent
// colour and the example file the pictures show.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace instructions {

enum class ContentKind { Addon, World, Skins };

struct SceneStyle {
    ContentKind kind = ContentKind::Addon;
    engine::Color tintTop;
    engine::Color tintBottom;
    engine::Color accent;
    std::string fileName;
    // Seeds the example pictures inside the scenes.
    std::uint64_t seed = 0;

    static SceneStyle For(ContentKind kind);
};

}  // namespace instructions
