/*
 * Maps a simulated network failure to an error code and formats the code as its number in the log
 * text.
 */
#include "ads/sdk/admob/LoadAdError.h"

namespace sdk::admob {

LoadAdError LoadAdError::From(FailureKind kind, const std::string& message) {
    switch (kind) {
        case FailureKind::NoFill:
            return {AdErrorCode::NoFill, message};
        case FailureKind::NetworkError:
            return {AdErrorCode::NetworkError, message};
        case FailureKind::InvalidRequest:
            return {AdErrorCode::InvalidRequest, message};
    }
    // A kind matching no case above falls through to code 0 and keeps its message.
    return {AdErrorCode::InternalError, message};
}

std::string LoadAdError::ToString() const {
    return "Code: " + std::to_string(static_cast<int>(_code)) + ", Message: " + _message;
}

}  // namespace sdk::admob
