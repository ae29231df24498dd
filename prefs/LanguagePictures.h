#pragma once
// The pictures of the offered languages, in NowLanguage::PossibleLanguages order, taken from a
// chooser's per-language picture list.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "prefs/language/LocalizedSprite.h"

namespace catalogue {

class LanguagePictures {
public:
    // Throws std::invalid_argument, naming `owner`, when a language is listed twice or an offered
    // language has no picture.
    static std::vector<std::shared_ptr<engine::Sprite>> InOfferedOrder(
        const std::vector<LocalizedSprite>& pictures, std::string_view owner);
};

}  // namespace catalogue
