/*
 * Sorts paths by the number in their file names and tests lists of names for duplicates. Both work
 * on the caller's strings through pointers or views and copy only the sorted result.
 */
#include "loading/FileHelpExtensionMethods.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace catalogue {

namespace {

// "maps/12.png" gives 12 and "-3.txt" gives -3, while "12a.png", "+3.txt" and numbers beyond 32
// bits throw.
std::int32_t NumberInFileName(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem().string();
    std::int32_t number = 0;
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data(), end, number);
    if (name.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("file name of '" + path + "' is not a 32-bit integer");
    }
    return number;
}

}  // namespace

std::vector<std::string> FileHelpExtensionMethods::SortByNumericInFile(
    std::span<const std::string> pathesToSort) {
    // Each name is parsed once, before sorting, so a bad name throws before any ordering is done.
    std::vector<std::pair<std::int32_t, const std::string*>> keyed;
    keyed.reserve(pathesToSort.size());
    for (const std::string& path : pathesToSort) {
        keyed.emplace_back(NumberInFileName(path), &path);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) {
        sorted.push_back(*entry.second);
    }
    return sorted;
}

bool FileHelpExtensionMethods::IsElementsUnique(std::span<const std::string> fileNames) {
    // The views point into fileNames, which outlives the set.
    std::unordered_set<std::string_view> seen;
    seen.reserve(fileNames.size());
    for (const std::string& name : fileNames) {
        if (!seen.insert(name).second) {
            return false;
        }
    }
    return true;
}

}  // namespace catalogue
