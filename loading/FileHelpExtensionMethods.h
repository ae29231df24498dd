#pragma once
// File-name utilities for the content-authoring tools; no app flow calls them.

#include <span>
#include <string>
#include <vector>

namespace catalogue {

class FileHelpExtensionMethods {
public:
    // The paths ordered ascending by the integer value of each file name without its extension;
    // equal numbers keep their input order. Throws std::invalid_argument naming the path when a
    // file name is not a 32-bit decimal integer.
    static std::vector<std::string> SortByNumericInFile(std::span<const std::string> pathesToSort);
    // True when no two names are equal (case-sensitive); an empty list is unique.
    static bool IsElementsUnique(std::span<const std::string> fileNames);
};

}  // namespace catalogue
