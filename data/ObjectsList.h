#pragma once
// The bucket's object list ("objectsList.txt"): UTF-8 (a byte-order mark is allowed) holding a JSON
// array with one object of keys per add-on. Member names are matched without regard to letter
// case, unknown members are ignored, a null member counts as absent. A record is left out, with
// its reason kept, when it is not an object, a member has the wrong type, a key is missing or
// refused (see ObjectKey), or it names more than MaxImageKeys pictures; a missing ImageKeys is an
// empty gallery. Optional members Sha256 (64 hex digits) and Size (bytes) tell what the add-on
// file must be; a record with either malformed is left out. A list that is not valid JSON
// anywhere, in what it does not use too (unknown members, records that are no objects), is
// damaged and refused as a whole. Parsing is built for
// speed (simdjson; a list of some megabytes is parsed in runs of whole records on threads of its
// own, see JsonArrayRuns): 100 000 records take some tens of milliseconds. Any thread.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/AddonPageDataKeys.h"

namespace catalogue {

struct ObjectsList {
    // Shuffled: the records in an order drawn by ListShuffle, every order equally likely.
    enum class Order { AsListed, Shuffled };

    static constexpr std::size_t MaxImageKeys = 100;
    // Reasons kept for the first records left out; SkippedCount counts them all.
    static constexpr std::size_t MaxReasonsKept = 20;

    std::vector<AddonPageDataKeys> Records;
    std::size_t SkippedCount = 0;
    // e.g. `record 3: key "../x" of AddonKey refused: has a ".." part` (records count from 0).
    std::vector<std::string> SkippedReasons;

    // Throws ObjectsListError for text that is not JSON (invalid UTF-8 included) or not an array.
    // Parses where the text stands when its capacity leaves Padding bytes past its end, else a
    // copy.
    static ObjectsList Parse(const std::string& text, Order order = Order::AsListed);
    static constexpr std::size_t Padding = 64;
    // Reads and parses a file of at most sizeLimit bytes; the error names the file.
    static ObjectsList Read(const std::filesystem::path& file, std::uint64_t sizeLimit,
                            Order order = Order::AsListed);
};

}  // namespace catalogue
