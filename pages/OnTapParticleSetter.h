#pragma once
// Plays a pooled tap effect wherever the primary pointer goes down, unless the game is paused
// (time scale 0) or a full-screen ad is up. Pointer positions are UI space, which is the world
// space of root canvases, so the pool's object belongs under a root canvas drawn above the pages.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "pages/ParticlePool.h"

namespace catalogue {

class OnTapParticleSetter : public engine::Component {
public:
    // Scene data.
    engine::WeakRef<ParticlePool> particlePool;

protected:
    void Update() override;
};

}  // namespace catalogue
