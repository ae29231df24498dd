#pragma once
// A health bar: at start its slider runs up to the player's maximum health and shows the
// current health. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "samples/player/PlayerHealth1.h"

namespace engine {
class Slider;
}

namespace samples {

class HealthBar1 : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<PlayerHealth1> playerHealth;

protected:
    void Start() override;
};

}  // namespace samples
