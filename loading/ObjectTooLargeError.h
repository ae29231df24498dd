#pragma once
// A response body larger than the download's size limit; nothing of it is kept.

#include <stdexcept>

namespace catalogue {

class ObjectTooLargeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace catalogue
