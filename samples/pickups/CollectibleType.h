#pragma once
// What a collectible is.

namespace samples {

enum class CollectibleType { Health = 0, PowerUp = 1, Coin = 2 };

}  // namespace samples
