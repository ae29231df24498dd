/*
 * Converts fill modes to and from their names.
 */
#include "ads/sdk/FillMode.h"

namespace sdk {

std::optional<FillMode> ParseFillMode(std::string_view text) {
    // Compares with FillModeName, so both directions share one spelling. The match is exact:
    // "Always" gives nothing.
    for (FillMode mode : {FillMode::Normal, FillMode::Always, FillMode::Never}) {
        if (text == FillModeName(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view FillModeName(FillMode mode) {
    switch (mode) {
        case FillMode::Normal:
            return "normal";
        case FillMode::Always:
            return "always";
        case FillMode::Never:
            return "never";
    }
    // Reached only by a value outside the enum.
    return "normal";
}

}  // namespace sdk
