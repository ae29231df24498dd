#pragma once
// The name of an HTTP status in upper camel case ("NotFound"), or its number when it has none.

#include <string>

std::string HttpStatusName(int status);
