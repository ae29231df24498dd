#pragma once
// Addresses as logs and reports show them: a user name or password in an address is a secret,
// so it never reaches a message.

#include <string>

namespace catalogue {

class UrlDisplay {
public:
    // The address with any "user:password@" before its host left out.
    static std::string WithoutCredentials(const std::string& url);
};

}  // namespace catalogue
