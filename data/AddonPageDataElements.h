#pragma once
// One packaged add-on as authored: texts, pictures and the path of its file among the packaged
// assets. A value: copies share only the pictures, which never change.

#include <string>
#include <vector>

#include "data/AddonName.h"
#include "data/AddonShortDescription.h"
#include "data/AddonTextFill.h"
#include "data/PackagedSprite.h"

namespace catalogue {

struct AddonPageDataElements {
    catalogue::AddonName AddonName;
    catalogue::AddonTextFill AddonTextFill;
    catalogue::AddonShortDescription AddonShortDescription;
    PackagedSprite PreviewImage;
    // The gallery, in display order.
    std::vector<PackagedSprite> Images;
    // Relative to the packaged assets folder; either slash may separate folders.
    std::string AddonFileName;
    // An AddonCategory name, or empty.
    std::string Category;
};

}  // namespace catalogue
