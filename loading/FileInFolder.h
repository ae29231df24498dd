#pragma once
// A file named by a trusted folder and a path inside it. Writers create the inner folders and
// never follow a symbolic link below the trusted folder, so the file stays inside it.

#include <filesystem>

namespace catalogue {

struct FileInFolder {
    std::filesystem::path folder;
    // Relative, without "." or ".." parts.
    std::filesystem::path relative;

    std::filesystem::path Full() const { return folder / relative; }
};

}  // namespace catalogue
