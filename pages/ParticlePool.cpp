/*
 * Queues idle particles only: GetFreeParticle takes from the front, and a finished burst puts its
 * particle at the back through ReturnToPool. A playing particle is not in the queue and comes back
 * through its event.
 */
#include "pages/ParticlePool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace catalogue {

void ParticlePool::Awake() {
    for (int i = 0; i < std::max(startPoolSize, 0); ++i) {
        Particle* particle = MakeParticle();
        // The same template would fail again, so filling stops after one logged error.
        if (particle == nullptr) {
            return;
        }
        ReturnToPool(*particle);
    }
}

Particle* ParticlePool::GetFreeParticle() {
    while (!_pool.empty()) {
        Particle* particle = _pool.front().Get();
        // Popped even when dead, so destroyed particles leave the queue as they are met.
        _pool.pop_front();
        if (particle != nullptr) {
            return particle;
        }
    }
    return MakeParticle();
}

Particle* ParticlePool::MakeParticle() {
    if (!particleTemplate) {
        engine::Log::Error("particle pool '" + Object().Name() + "' has no particle template");
        return nullptr;
    }
    engine::GameObject& made = GetScene().Instantiate(particleTemplate, &Object());
    auto* particle = made.GetComponent<Particle>();
    if (particle == nullptr) {
        engine::Log::Error("particle pool '" + Object().Name() + "': template '" + made.Name() +
                           "' has no Particle on its root");
        GetScene().Destroy(made);
        return nullptr;
    }
    // Subscribed once, at creation; reuse must not add a second return.
    particle->OnParticleSystemStoppedEvent.Subscribe(this, &ParticlePool::ReturnToPool);
    return particle;
}

void ParticlePool::ReturnToPool(Particle& particle) {
    _pool.emplace_back(&particle);
    particle.Object().SetActive(false);
}

}  // namespace catalogue
