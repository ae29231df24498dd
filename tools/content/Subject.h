#pragma once
// What an add-on's pictures show: a named voxel model builder and how its scene is lit.

#include <string_view>

#include "tools/content/Palette.h"
#include "tools/content/VoxelModel.h"

namespace content {

struct Subject {
    std::string_view name;
    // Builds the model of the given variant; none for subjects painted flat.
    void (*build)(VoxelModel& model, const Palette& palette, int variant) = nullptr;
    bool underwater = false;  // a sea backdrop and tint instead of the sky
    bool daylight = false;    // the light itself is the subject: every shot at another hour
};

}  // namespace content
