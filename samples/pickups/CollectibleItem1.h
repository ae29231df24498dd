#pragma once
// A collectible worth scoreValue to GameManager1's score. Collecting it detaches and plays its
// effect (removed once its burst is over) and hides the item, which RespawnItem shows again
// after a while (scaled time). Main thread only.

#include "engine/core/Lifetime.h"
#include "samples/pickups/PlayerPickup.h"

namespace samples {

class CollectibleItem1 : public PlayerPickup {
public:
    // How long an effect without a particle burst stays.
    static constexpr float EffectSeconds = 1.0f;

    // Scene data.
    int scoreValue = 10;
    engine::WeakRef<engine::GameObject> collectEffect;

    bool IsShown() const { return _shown; }
    void RespawnItem(float seconds);

protected:
    void Collect(engine::GameObject& player) override;
    bool DestroyedWhenCollected() const override { return false; }
    void Update() override;

private:
    void PlayEffect();
    // Its pictures and shapes; the component itself keeps running to respawn.
    void Show(bool shown);

    bool _shown = true;
    float _respawnIn = -1.0f;
};

}  // namespace samples
