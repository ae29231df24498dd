#pragma once
// Sets an add-on's description for reading: a thin gap between paragraphs and above each heading
// (a line that is a bold run only), none inside a bulleted list, whose bullets ("•") are indented.
// The versions line gets its label in the text's language. Pure functions.

#include <string>
#include <string_view>
#include <vector>

#include "prefs/language/LocalizedString.h"

namespace catalogue {

class DescriptionTypography {
public:
    // The markup line that makes a gap of a fraction of a line.
    static constexpr std::string_view Gap = "<size=45%> </size>";

    static std::string Format(std::string_view text);
    // "<b>Supported versions:</b> " and the versions, per language (English for one without a
    // label of its own).
    static std::vector<LocalizedString> WithVersionsLabel(
        const std::vector<LocalizedString>& versions);
};

}  // namespace catalogue
