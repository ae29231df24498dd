#pragma once
// Whether the simulated networks fill by their settings' fill rate, or always or never (for tests
// and scripted runs that must not depend on chance).

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class FillMode { Normal, Always, Never };

// "normal", "always" or "never".
std::optional<FillMode> ParseFillMode(std::string_view text);
std::string_view FillModeName(FillMode mode);

}  // namespace sdk
