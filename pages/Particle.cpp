/*
 * Builds the tap effect's object in code and runs its play-and-return cycle. Awake finds the
 * emitter and listens for its stop; EnableOnPosition starts a burst, and the stop that follows
 * switches the object off and announces the particle as free.
 */
#include "pages/Particle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

engine::ObjectTemplate Particle::TapEffect() {
    return [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& object = scene.CreateObject("TapParticle", parent);
        auto* emitter = object.AddComponent<engine::ParticleEmitter>();
        emitter->SetBurst({.count = 10, .lifetime = 0.45f});
        emitter->SetClock(engine::ParticleClock::Unscaled);
        emitter->SetSprite(engine::SpriteFactory::Circle(32));
        emitter->SetColor(engine::UiTheme::Default().primary);
        // Drawn over the pages, it must not take their touches.
        emitter->SetRaycastTarget(false);
        // Awake looks for the emitter on this same object, so the emitter is added first.
        object.AddComponent<Particle>();
        return object;
    };
}

void Particle::Awake() {
    _particleSystem = GetComponent<engine::ParticleEmitter>();
    if (!_particleSystem) {
        engine::Log::Error("particle '" + Object().Name() + "' has no particle emitter");
        return;
    }
    _subscriptions.Add(_particleSystem->OnStopped, this, &Particle::OnParticleSystemStopped);
}

void Particle::OnDestroy() {
    _subscriptions.Clear();
}

void Particle::EnableOnPosition(engine::Vector2 position) {
    Transform().SetPosition(position);
    Object().SetActive(true);
    if (engine::ParticleEmitter* emitter = _particleSystem.Get()) {
        emitter->Play();
    }
}

void Particle::OnParticleSystemStopped() {
    // Switched off before the event is raised: a listener that plays the particle again at once
    // would otherwise have its activation undone.
    Object().SetActive(false);
    OnParticleSystemStoppedEvent.Raise(*this);
}

}  // namespace catalogue
