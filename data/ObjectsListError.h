#pragma once
// An object list that cannot be used as a whole: unreadable, too large, not JSON, or not an array.
// The message names the file (when read from one) and what is wrong.

#include <stdexcept>

namespace catalogue {

class ObjectsListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace catalogue
