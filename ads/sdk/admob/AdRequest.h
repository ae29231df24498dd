#pragma once
// An AdMob-like ad request: built once per load, carrying extra key/value pairs (the consent
// choice travels as "npa").

#include <map>
#include <string>
#include <utility>

namespace sdk::admob {

class AdRequest {
public:
    class Builder {
    public:
        Builder& AddExtra(std::string key, std::string value) {
            _extras[std::move(key)] = std::move(value);
            return *this;
        }
        AdRequest Build() const { return AdRequest(_extras); }

    private:
        std::map<std::string, std::string> _extras;
    };

    const std::map<std::string, std::string>& Extras() const { return _extras; }

private:
    explicit AdRequest(std::map<std::string, std::string> extras) : _extras(std::move(extras)) {}

    std::map<std::string, std::string> _extras;
};

}  // namespace sdk::admob
