#pragma once
// Thrown when an operation is not valid in the object's current state (closing a page of an empty
// stack, pushing a page that is already in a stack). Kept apart from std::out_of_range so that
// callers can tell a state error from a bad index.

#include <stdexcept>

namespace catalogue {

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace catalogue
