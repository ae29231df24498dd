#pragma once
// The voxel models that show what an add-on is about (cars on a road, dragons over the peaks, a
// furnished room, ...), each on its own patch of ground, built around the origin with the
// ground's top at z = 0. A variant changes colours and which pieces stand where, so the
// pictures of one gallery differ. The "interface" subject has no model: it is painted flat.

#include <string_view>
#include <vector>

#include "tools/content/Subject.h"

namespace content {

class SubjectModels {
public:
    // The subject of that name, or none.
    static const Subject* Find(std::string_view name);
    static std::vector<std::string_view> Names();
};

}  // namespace content
