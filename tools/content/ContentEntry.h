#pragma once
// What the content builder needs of one catalogue entry: where its files go and the texts that
// also appear inside its add-on archive. Paths are relative to the assets folder, with '/'.

#include <array>
#include <string>
#include <vector>

namespace content {

struct ContentEntry {
    std::string id;
    std::string englishName;
    std::string englishSummary;
    std::string indonesianName;
    std::string indonesianSummary;
    // The lowest game version the entry supports, from its supported-versions text.
    std::array<int, 3> minEngineVersion{1, 20, 0};
    std::string preview;
    std::vector<std::string> images;
    std::string file;
};

}  // namespace content
