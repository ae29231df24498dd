#pragma once
// Builds a zip archive in memory with reproducible bytes: entries are stored (not compressed),
// sorted by name and stamped with one fixed date, so the same inputs give the same archive.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace content {

class ZipArchive {
public:
    // Adds or replaces a file; the name uses '/' between folders. Throws std::invalid_argument
    // for an empty, absolute or non-ASCII name.
    void Add(const std::string& name, std::vector<std::uint8_t> data);
    void Add(const std::string& name, const std::string& text);

    std::vector<std::uint8_t> Bytes() const;

private:
    std::map<std::string, std::vector<std::uint8_t>> _entries;
};

}  // namespace content
