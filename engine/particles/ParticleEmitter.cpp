/*
 * Simulates one burst at a time and draws it as quads. Play fills the particle list, Update ages
 * and moves the particles until none is left, and Draw maps their local positions to the world.
 * Count, speed and direction are fixed at Play, while lifetime, gravity, size and alpha are read
 * from the burst every frame, so changing those affects particles already in flight.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/FrameDemand.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

namespace engine {

ParticleEmitter::ParticleEmitter() {
    SetRaycastTarget(false);
}

void ParticleEmitter::Play() {
    _particles.clear();
    // A count of zero or less still starts a burst: the next Update finds no particles and raises
    // OnStopped, so a listener waiting for the end is still called.
    const int count = std::max(_burst.count, 0);
    _particles.reserve(static_cast<std::size_t>(count));
    std::uniform_real_distribution<float> spread(-0.5f * _burst.spreadDegrees,
                                                 0.5f * _burst.spreadDegrees);
    // The distribution requires its lower bound not to exceed the upper one, so the two speeds are
    // put in order first.
    std::uniform_real_distribution<float> speed(std::min(_burst.minSpeed, _burst.maxSpeed),
                                                std::max(_burst.minSpeed, _burst.maxSpeed));
    for (int i = 0; i < count; ++i) {
        const float radians =
            (_burst.directionDegrees + spread(_random)) * std::numbers::pi_v<float> / 180.0f;
        // Direction is drawn before speed from the same generator. Swapping the two would change
        // the burst that a given seed produces.
        const float particleSpeed = speed(_random);
        _particles.push_back(
            {{}, {std::cos(radians) * particleSpeed, std::sin(radians) * particleSpeed}, 0.0f});
    }
    _playing = true;
}

void ParticleEmitter::Update() {
    if (!_playing) {
        return;
    }
    const float dt =
        _clock == ParticleClock::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    for (Particle& particle : _particles) {
        particle.age += dt;
        // Velocity changes before position, so a step already moves with the new speed: with
        // gravity -1200 and 0.01 seconds, the velocity drops by 12 first.
        particle.velocity += _burst.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    const float lifetime = _burst.lifetime;
    std::erase_if(_particles,
                  [lifetime](const Particle& particle) { return particle.age >= lifetime; });
    if (_particles.empty()) {
        // Cleared before the event, so that a listener may call Play from OnStopped without its
        // new burst being switched off again.
        _playing = false;
        OnStopped.Raise();
    } else {
        // Particles fading out may change nothing visible for a while, yet must reach their end.
        FrameDemand::RequestNextFrame();
    }
}

void ParticleEmitter::Draw(DrawList& list, float alpha) {
    if (_particles.empty()) {
        return;
    }
    const Affine2& toWorld = Transform().LocalToWorld();
    const Color tint = GetColor();
    const std::shared_ptr<Texture> texture = _sprite ? _sprite->GetTexture() : nullptr;
    const Rect uv = _sprite ? _sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    for (const Particle& particle : _particles) {
        // A lifetime of zero would divide by zero, so it takes the end values instead.
        const float t =
            _burst.lifetime > 0.0f ? math::Clamp01(particle.age / _burst.lifetime) : 1.0f;
        // With the default sizes, halfway through its life a particle is 28 + (6 - 28) * 0.5 = 17
        // wide, so half is 8.5.
        const float half = 0.5f * (_burst.startSize + (_burst.endSize - _burst.startSize) * t);
        Color color = tint;
        color.a *= alpha * (_burst.startAlpha + (_burst.endAlpha - _burst.startAlpha) * t);
        const Vector2 p = particle.position;
        const Vector2 corners[4] = {
            toWorld.Apply({p.x - half, p.y - half}), toWorld.Apply({p.x - half, p.y + half}),
            toWorld.Apply({p.x + half, p.y + half}), toWorld.Apply({p.x + half, p.y - half})};
        list.AddQuad(corners, color, texture, uv);
    }
}

}  // namespace engine
