#pragma once
// How an add-on is unlocked. The numbers are stable: they are drawn at random as 0 or 1.

#include <cstdint>

namespace catalogue {

enum class RewardAdType : std::int32_t {
    // An interstitial, shown at once.
    InterAd = 0,
    // A rewarded video, offered in a dialogue first.
    RewardAd = 1,
};

}  // namespace catalogue
