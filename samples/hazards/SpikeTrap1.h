#pragma once
// A spike trap: the spikes are hidden at start, shown spikeActivationTime seconds later and then
// toggled every spikeDeactivationTime seconds (scaled time). While they are shown, a "Player" in
// the trap loses 10 health as on Spikes1: when it enters, or when the spikes come up under it.
// Main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "samples/common/PlayerTouchListener.h"

namespace samples {

class SpikeTrap1 : public PlayerTouchListener {
public:
    static constexpr int Damage = 10;

    // Scene data.
    engine::WeakRef<engine::GameObject> spikes;
    float spikeActivationTime = 1.0f;
    float spikeDeactivationTime = 2.0f;

    bool SpikesShown() const { return _shown; }

protected:
    void Start() override;
    void Update() override;
    void OnPlayerEnter(engine::GameObject& player) override;
    void OnPlayerExit(engine::GameObject& player) override;

private:
    void ShowSpikes(bool shown);
    void Hurt(engine::GameObject& player) const;

    bool _shown = false;
    float _untilToggle = 0.0f;
    engine::WeakRef<engine::GameObject> _playerInside;
};

}  // namespace samples
