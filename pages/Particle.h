#pragma once
// One pooled tap effect: the particle emitter on its object, played where it is placed. When the
// burst ends the object deactivates itself and raises OnParticleSystemStoppedEvent, so its pool
// can take it back. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/particles/ParticleEmitter.h"

namespace catalogue {

class Particle : public engine::Component {
public:
    engine::Event<Particle&> OnParticleSystemStoppedEvent;

    // The catalogue's tap effect: a short burst of dots in the theme's primary colour. It runs on
    // unscaled time, so a burst started just before a pause still ends and returns to its pool.
    static engine::ObjectTemplate TapEffect();

    // Moves to the world point, activates and plays.
    void EnableOnPosition(engine::Vector2 position);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnParticleSystemStopped();

    engine::WeakRef<engine::ParticleEmitter> _particleSystem;
    engine::Subscriptions _subscriptions;
};

}  // namespace catalogue
