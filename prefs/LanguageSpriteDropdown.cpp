/*
 * Turns the ordered language pictures into drop-down options with empty text, so that option index
 * and language position agree.
 */
#include "prefs/LanguageSpriteDropdown.h"

#include <string>

#include "engine/core/GameObject.h"
#include "prefs/LanguagePictures.h"

namespace catalogue {

std::vector<engine::Dropdown::Option> LanguageSpriteDropdown::MakeOptions() const {
    std::vector<engine::Dropdown::Option> options;
    const std::string owner = "language picture drop-down '" + Object().Name() + "'";
    // The loop keeps the returned vector alive, so its pictures can be moved out.
    for (auto& picture : LanguagePictures::InOfferedOrder(dropdownSprites, owner)) {
        options.push_back({"", std::move(picture)});
    }
    return options;
}

}  // namespace catalogue
