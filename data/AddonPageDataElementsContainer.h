#pragma once
// Scene component holding the packaged add-ons in catalogue order; the start-up hands its list to
// AddonPageDataStorage::SetKeys. Main thread only.

#include <filesystem>
#include <vector>

#include "data/AddonPageDataElements.h"
#include "engine/core/Component.h"

namespace catalogue {

class AddonPageDataElementsContainer : public engine::Component {
public:
    // Replaces the list with the entries of a catalogue file. Throws like CatalogueFile::Load and
    // then keeps the list it had.
    void LoadCatalogue(const std::filesystem::path& file);

    std::vector<AddonPageDataElements> AddonPagesDataElements;
};

}  // namespace catalogue
