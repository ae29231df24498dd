#pragma once
// Whole-file reads and writes for test fixtures.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testfiles {

// Creates missing parent folders.
inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace testfiles
