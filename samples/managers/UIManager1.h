#pragma once
// The player's status, shown every frame: "Coins: " + coins and "Health: " + current + " / " +
// max. GetScore is a stub. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "samples/player/PlayerCoins1.h"
#include "samples/player/PlayerHealth1.h"

namespace engine {
class Text;
}

namespace samples {

class UIManager1 : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<engine::Text> coinsText;
    engine::WeakRef<engine::Text> healthText;
    engine::WeakRef<PlayerCoins1> playerCoins;
    engine::WeakRef<PlayerHealth1> playerHealth;

    // Stub.
    int GetScore() const;

protected:
    void Update() override;
};

}  // namespace samples
