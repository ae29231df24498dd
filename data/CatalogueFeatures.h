#pragma once
// Which additions around the plain add-on list a shop switches on, from the packaged settings file
// "settings/catalogue-features.json": {"Search": true, "Favourites": true,
// "Categories": true, "DownloadMarks": true}. A key left out keeps
// its built-in value (on); the file may be absent.

#include <filesystem>

namespace catalogue {

struct CatalogueFeatures {
    static constexpr const char* FileName = "catalogue-features.json";

    bool search = true;
    bool favourites = true;
    bool categories = true;
    bool downloadMarks = true;

    // Throws std::runtime_error naming the file and the entry that is wrong.
    static CatalogueFeatures FromFile(const std::filesystem::path& file);
    // FromFile when the file exists, the built-in values when it does not.
    static CatalogueFeatures Load(const std::filesystem::path& file);
};

}  // namespace catalogue
