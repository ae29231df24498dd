#pragma once
// The side menu's pictures: the banner at the top of the drawer and its line icons. Icons are
// painted white on black and written as white pictures whose alpha is that coverage, so the
// menu can tint them.

#include "tools/instructions/Sketch.h"

namespace instructions {

enum class MenuIcon { Addons, Instructions, Privacy, Settings, Back, Chevron };

class MenuArt {
public:
    static constexpr int BannerWidth = 880;
    static constexpr int BannerHeight = 440;
    static constexpr int IconSize = 96;

    static void Banner(Sketch& sketch);
    static void Icon(Sketch& sketch, MenuIcon icon);
};

}  // namespace instructions
