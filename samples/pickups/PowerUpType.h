#pragma once
// What a power-up does.

namespace samples {

enum class PowerUpType { SpeedBoost = 0, DoubleJump = 1, Invincibility = 2 };

}  // namespace samples
