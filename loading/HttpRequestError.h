#pragma once
// A transfer that failed before a whole response arrived: the connection could not be made or
// broke, a redirect was refused, the peer's certificate did not verify, or the address is not an
// http or https one.

#include <stdexcept>

namespace catalogue {

class HttpRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace catalogue
