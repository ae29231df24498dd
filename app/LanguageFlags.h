#pragma once
// The pictures of the language buttons, drawn in code: Indonesia's red over white, and for English
// the United Kingdom's flag (a white and a narrower red saltire, then a white and a narrower red
// upright cross, on blue), so that a user reads the English button as English at a glance.

#include <cstdint>
#include <memory>

#include "engine/platform/SystemLanguage.h"

namespace engine {
class Sprite;
}

namespace catalogue {

// 0xRRGGBB of the pixel at (x, y), y from the top, of a `width` x `height` flag.
std::uint32_t LanguageFlagColour(engine::SystemLanguage language, int x, int y, int width,
                                 int height);

// A 96x64 picture of the flag.
std::shared_ptr<engine::Sprite> LanguageFlagSprite(engine::SystemLanguage language);

}  // namespace catalogue
