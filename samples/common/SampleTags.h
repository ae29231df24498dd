#pragma once
// The tags the sample behaviours recognise objects by.

namespace samples {

struct SampleTags {
    static constexpr const char* Player = "Player";
    static constexpr const char* Enemy = "Enemy";
};

}  // namespace samples
