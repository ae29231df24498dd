#pragma once
// What a rewarded ad grants once watched to its end.

#include <string>

namespace sdk::admob {

struct Reward {
    std::string Type = "reward";
    double Amount = 1.0;
};

}  // namespace sdk::admob
