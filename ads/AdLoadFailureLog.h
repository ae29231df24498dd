#pragma once
// Writes an AdMob-like load failure to the log after one of the units' fixed prefixes. A no-fill
// or a network error is how ad networks normally behave, not a fault of the app: it is logged as
// a warning. Any other failure (an invalid request, an internal error) points at a fault and is
// logged as an error. Thread-safe.

#include <string_view>

#include "ads/sdk/admob/LoadAdError.h"

namespace catalogue {

void LogAdLoadFailure(std::string_view prefix, const sdk::admob::LoadAdError& error);

}  // namespace catalogue
