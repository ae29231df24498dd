#pragma once
// The name of an HTTP status in upper camel case ("NotFound"), or its number when it has none.

#include <string>

namespace catalogue {

std::string HttpStatusName(int status);

}  // namespace catalogue
