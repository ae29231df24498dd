#pragma once
// The record SaveLoadManager1 saves: it has no fields.

namespace samples {

struct GameData {
    friend bool operator==(const GameData&, const GameData&) = default;
};

}  // namespace samples
