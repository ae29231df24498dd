#pragma once
// Keeps tap effects ready: startPoolSize particles are built under the pool's object when it is
// created, more are built when all are playing, and a particle comes back when its burst ends. The
// pool never shrinks. Fields are scene data, read when the pool is created. Main thread only.

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "pages/Particle.h"

namespace catalogue {

class ParticlePool : public engine::Component {
public:
    // Scene data. The template's root must carry a Particle.
    engine::ObjectTemplate particleTemplate;
    int startPoolSize = 5;  // negative counts as 0

    // The longest-waiting free particle, or a new one; null (and logged) when the template cannot
    // make one.
    Particle* GetFreeParticle();
    std::size_t FreeCount() const { return _pool.size(); }

protected:
    void Awake() override;

private:
    Particle* MakeParticle();
    void ReturnToPool(Particle& particle);

    // Weak, so a particle destroyed by someone else is skipped.
    std::deque<engine::WeakRef<Particle>> _pool;
};

}  // namespace catalogue
