/*
 * Polls for a new press each frame and spends at most one pooled particle on it.
 */
#include "pages/OnTapParticleSetter.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace catalogue {

void OnTapParticleSetter::Update() {
    if (!engine::Input::PointerPressedThisFrame() || engine::Time::TimeScale() == 0.0f) {
        return;
    }
    ParticlePool* pool = particlePool.Get();
    if (pool == nullptr) {
        return;
    }
    // Null when the pool's template cannot make one; the tap then shows nothing.
    if (Particle* particle = pool->GetFreeParticle()) {
        particle->EnableOnPosition(engine::Input::PointerPosition());
    }
}

}  // namespace catalogue
