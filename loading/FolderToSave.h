#pragma once
// The cache folder for downloaded bucket files: "cache" inside the persistent data folder. Computed
// once, on first use, so it stays the same for the whole run even if the data folder is moved
// later. The folder is not created here; writers create it when missing. Thread-safe.

#include <filesystem>

namespace catalogue {

class FolderToSave {
public:
    static const std::filesystem::path& FolderPath();
};

}  // namespace catalogue
