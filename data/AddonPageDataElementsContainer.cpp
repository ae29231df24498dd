/*
 * Replaces the packaged add-on list only after the whole file has loaded.
 */
#include "data/AddonPageDataElementsContainer.h"

#include "data/CatalogueFile.h"

namespace catalogue {

void AddonPageDataElementsContainer::LoadCatalogue(const std::filesystem::path& file) {
    AddonPagesDataElements = CatalogueFile::Load(file);
}

}  // namespace catalogue
