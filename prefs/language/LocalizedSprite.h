#pragma once
// A picture for one language, as the language choosers show it.

#include <memory>

#include "engine/platform/SystemLanguage.h"
#include "engine/render/Sprite.h"

namespace catalogue {

struct LocalizedSprite {
    engine::SystemLanguage Language = engine::SystemLanguage::English;
    std::shared_ptr<engine::Sprite> Item;
};

}  // namespace catalogue
