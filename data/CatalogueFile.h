#pragma once
// Reads the shipped catalogue file (catalogue.json in the packaged assets folder): the packaged
// add-ons in display order. Picture and add-on paths are relative to the catalogue's folder, must
// stay inside it and must name existing files; pictures are decoded only when first shown.

#include <filesystem>
#include <vector>

#include "data/AddonPageDataElements.h"

namespace catalogue {

class CatalogueFile {
public:
    static constexpr const char* FileName = "catalogue.json";

    // Throws std::runtime_error for a file that is unreadable, damaged or incomplete; the message
    // names the file, the entry (index from 0, and id when it has one) and the field, e.g.
    // `catalogue.json: entry 3 (sky-castle): field "preview": file pictures/x.jpg not found`.
    // Every offered language is required in each text, no text may be empty, ids are unique.
    static std::vector<AddonPageDataElements> Load(const std::filesystem::path& file);
};

}  // namespace catalogue
