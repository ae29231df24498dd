#pragma once
// A VendorAds-like metadata entry set: a category ("gdpr", "privacy") with key/value pairs that
// apply to the network's later ad traffic.

#include <map>
#include <string>
#include <utility>

namespace sdk::vendorads {

class MetaData {
public:
    explicit MetaData(std::string category) : _category(std::move(category)) {}

    void Set(std::string key, std::string value) { _values[std::move(key)] = std::move(value); }
    const std::string& Category() const { return _category; }
    const std::map<std::string, std::string>& Values() const { return _values; }

private:
    std::string _category;
    std::map<std::string, std::string> _values;
};

}  // namespace sdk::vendorads
