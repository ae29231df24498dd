#pragma once
// The kinds of add-on a record's optional `Category` member names, with their labels for the
// list's category chips. A record without one, or with a name the app does not know, is listed
// under "All" only. Pure.

#include <array>
#include <cstddef>
#include <string_view>

namespace catalogue {

class AddonCategory {
public:
    struct Kind {
        std::string_view name;
        std::string_view english;
        std::string_view indonesian;
    };

    // The longest name a record may carry; a longer one refuses the record.
    static constexpr std::size_t LongestName = 64;

    static constexpr std::array<Kind, 6> Kinds{{
        {"Addon", "Add-ons", "Add-on"},
        {"Texture", "Textures", "Tekstur"},
        {"Shader", "Shaders", "Shader"},
        {"UI", "Interface", "Antarmuka"},
        {"World", "Worlds", "Dunia"},
        {"Skin", "Skins", "Skin"},
    }};

    // Position in Kinds, -1 for an unknown or empty name.
    static int PositionOf(std::string_view name) {
        for (std::size_t i = 0; i < Kinds.size(); ++i) {
            if (Kinds[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

}  // namespace catalogue
