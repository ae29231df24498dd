#pragma once
// Cuts a large JSON array into runs of whole elements, so that the runs can be parsed apart, each
// on a thread of its own. A cut is placed at a comma between two objects near an even share of the
// text; such a comma may as well stand inside a string or a nested value, so each run is then read
// once more, strings and brackets only, to confirm that it holds whole elements. When every run is
// confirmed, the cuts are the array's own top-level commas (by induction from the first run, which
// starts right after the array's opening bracket), and the elements of the runs are exactly the
// array's elements, in order.

#include <cstddef>
#include <string_view>
#include <vector>

namespace catalogue {

class JsonArrayRuns {
public:
    // The text between the brackets of an array that spans all of `text` (whitespace around it
    // allowed), cut into at most `most` runs, without the commas between them; empty when the text
    // is not framed by brackets. The runs are unconfirmed.
    static std::vector<std::string_view> Cut(std::string_view text, std::size_t most);

    // Whether the run, read from outside any string, closes every string and bracket it opens and
    // never closes one it did not open.
    static bool HoldsWholeElements(std::string_view run);
};

}  // namespace catalogue
