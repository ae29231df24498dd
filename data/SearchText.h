#pragma once
// How names are cut into words for searching: letters folded to lower case without their accents
// (Latin letters with marks, precomposed or followed by combining marks), anything that is not a
// letter or digit separating words. Pure; any thread.

#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

class SearchText {
public:
    // The folded words of `text` in order; malformed UTF-8 bytes separate words.
    static std::vector<std::string> Words(std::string_view text);
};

}  // namespace catalogue
