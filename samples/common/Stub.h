#pragma once
// Operations the samples declare without behaviour say so in the debug log when called.

#include <string_view>

namespace samples {

class Stub {
public:
    static void Called(std::string_view operation);
};

}  // namespace samples
