#pragma once
// A hazard: a "Player" touching it takes damageAmount through its PlayerHealth1. Main thread only.

#include "samples/common/PlayerTouchListener.h"

namespace samples {

class Hazard1 : public PlayerTouchListener {
public:
    // Scene data.
    int damageAmount = 20;

protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
