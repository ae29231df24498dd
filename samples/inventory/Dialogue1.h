#pragma once
// Lines of a dialogue (nothing reads them).

#include <string>
#include <vector>

namespace samples {

struct Dialogue1 {
    std::vector<std::string> sentences;
};

}  // namespace samples
