#pragma once
// Why an AdMob-like load failed. Codes: 0 internal error, 1 invalid request, 2 network error,
// 3 no fill.

#include <string>

#include "ads/sdk/SimulatedNetwork.h"

namespace sdk::admob {

enum class AdErrorCode { InternalError = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3 };

class LoadAdError {
public:
    LoadAdError(AdErrorCode code, std::string message)
        : _code(code), _message(std::move(message)) {}
    static LoadAdError From(FailureKind kind, const std::string& message);

    AdErrorCode GetCode() const { return _code; }
    const std::string& GetMessage() const { return _message; }
    // "Code: 3, Message: No fill."
    std::string ToString() const;

private:
    AdErrorCode _code;
    std::string _message;
};

}  // namespace sdk::admob
