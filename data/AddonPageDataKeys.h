#pragma once
// The bucket keys of one remote add-on: where its name, description, pictures and file are stored.

#include <string>
#include <vector>

namespace catalogue {

struct AddonPageDataKeys {
    // An AddonName in JSON.
    std::string AddonNameFileKey;
    std::string PreviewImageKey;
    // An AddonTextFill in JSON.
    std::string DescriptionKey;
    // Gallery pictures, in display order.
    std::vector<std::string> ImageKeys;
    std::string AddonKey;
};

}  // namespace catalogue
