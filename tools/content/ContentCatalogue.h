#pragma once
// Reads the entries of assets/catalogue.json that the content builder acts on. Throws
// std::runtime_error naming the file, the entry and the field when something it needs is missing,
// an id repeats or a path would leave the assets folder.

#include <filesystem>
#include <vector>

#include "tools/content/ContentEntry.h"

namespace content {

class ContentCatalogue {
public:
    static std::vector<ContentEntry> Load(const std::filesystem::path& catalogueFile);
};

}  // namespace content
