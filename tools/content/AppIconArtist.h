#pragma once
// Paints the app's icon: a grass block with a round download badge on a rounded square in the
// interface's blue, with transparent corners, at the sizes desktops look for.

#include <filesystem>
#include <vector>

#include "engine/render/Texture.h"

namespace content {

class AppIconArtist {
public:
    // The icon sizes a desktop's hicolor theme is given.
    static const std::vector<int>& Sizes();
    // A square RGBA icon of `size` pixels, antialiased.
    static engine::Texture Paint(int size);
    // Writes addon-catalogue-<size>.png for every size into `folder`.
    static void WriteAll(const std::filesystem::path& folder);
};

}  // namespace content
