#pragma once
// Spikes: a "Player" touching them that is not invincible loses damageAmount health, and if it
// still has some it becomes invincible for its PlayerHealth1's invincibility time. Main thread
// only.

#include "samples/common/PlayerTouchListener.h"

namespace samples {

class PlayerHealth1;

class Spikes1 : public PlayerTouchListener {
public:
    // Scene data.
    int damageAmount = 20;

    // What touching spikes of `amount` does to a player's health.
    static void Hurt(PlayerHealth1& health, int amount);

protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
