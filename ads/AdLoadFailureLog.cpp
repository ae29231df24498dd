/*
 * Joins the caller's prefix and the SDK's error text into one log line, and picks the line's level
 * from the error code alone.
 */
#include "ads/AdLoadFailureLog.h"

#include <string>

#include "engine/core/Log.h"

namespace catalogue {

void LogAdLoadFailure(std::string_view prefix, const sdk::admob::LoadAdError& error) {
    using sdk::admob::AdErrorCode;
    const bool expected =
        error.GetCode() == AdErrorCode::NoFill || error.GetCode() == AdErrorCode::NetworkError;
    const std::string message = std::string(prefix) + error.ToString();
    engine::Log::Write(expected ? engine::LogLevel::Warning : engine::LogLevel::Error, message);
}

}  // namespace catalogue
