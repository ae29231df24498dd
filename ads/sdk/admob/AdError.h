#pragma once
// Why an AdMob-like full-screen ad could not be shown.

#include <string>

namespace sdk::admob {

class AdError {
public:
    explicit AdError(std::string message) : _message(std::move(message)) {}
    const std::string& GetMessage() const { return _message; }

private:
    std::string _message;
};

}  // namespace sdk::admob
