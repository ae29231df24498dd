#pragma once
// The record SaveManager2 saves: the level the player has reached.

#include <cstdint>

namespace samples {

struct PlayerData {
    std::int32_t currentLevel = 0;

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

}  // namespace samples
