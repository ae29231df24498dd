#pragma once
// One objective of a quest.

#include <string>

namespace samples {

struct Objective1 {
    std::string objectiveName;
    int targetAmount = 1;
    int currentAmount = 0;
    bool isComplete = false;
};

}  // namespace samples
