#pragma once
// A quest: its name and objectives.

#include <string>
#include <vector>

#include "samples/inventory/Objective1.h"

namespace samples {

struct Quest1 {
    std::string questName;
    std::vector<Objective1> objectives;
};

}  // namespace samples
