#pragma once
// Cuts a long localized description into blocks, so that native ads can sit between them. Lengths
// and cut positions count characters (UTF-8 code points), and cuts fall only right after a line
// end, so no block ever starts or ends inside a character.

#include <string>
#include <string_view>
#include <vector>

#include "prefs/language/LocalizedString.h"

namespace catalogue {

using LocalizedGroups = std::vector<std::vector<LocalizedString>>;

class TextSplitterForNativeAd {
public:
    // With every text at least 2 × minIndexToStartSplit characters long: (shortest length ÷ min)
    // groups, each holding at most one piece per language in the input's order. Otherwise one
    // group, the input itself. Throws std::invalid_argument for min < 1.
    static LocalizedGroups Split(const std::vector<LocalizedString>& textToSplit,
                                 int minIndexToStartSplit);
    static bool CanBeSplitted(const std::vector<LocalizedString>& textToSplit,
                              int minIndexToStartSplit);
    // The earliest of the shortest entries; -1 for an empty list.
    static int GetIndexOfShortestText(const std::vector<LocalizedString>& textToSplit);
    // `countOfSplit` groups (none for 0 or less); a language with fewer pieces is missing from the
    // last groups.
    static LocalizedGroups SplitLocalizedString(const std::vector<LocalizedString>& textToSplit,
                                                int countOfSplit);
    // At most `countOfSplit` pieces, each but the last longer than length ÷ count and ending in a
    // line end; the last may be empty. Throws std::invalid_argument for a count below 1.
    static std::vector<std::string> SplitString(std::string_view textToSplit, int countOfSplit);
};

}  // namespace catalogue
