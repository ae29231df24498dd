#pragma once
// --check-object-list FILE: reads an object list the way start-up does and says how many records
// it gives, so a shop can check its list before uploading it.

#include <filesystem>
#include <ostream>

namespace catalogue {

// Prints "N records" (", M left out" when some are) to `out` and every reason for a record left
// out to `error`; returns 0. For a list that cannot be used, prints the file and what is wrong to
// `error` and returns 1.
int CheckObjectList(const std::filesystem::path& file, std::ostream& out, std::ostream& error);

}  // namespace catalogue
