#pragma once
// A small 2D particle burst drawn as a graphic: Play emits `count` quads from the pivot, each
// flying off with its own speed and direction, pulled by gravity, changing size and alpha over its
// life. OnStopped is raised once the last particle of a burst has died. Particles live in the
// emitter's local space; the emitter is not a raycast target, so touches pass through it. Main
// thread only.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Which frame time moves the particles: scaled time freezes them at time scale 0.
enum class ParticleClock { Scaled, Unscaled };

struct ParticleBurst {
    int count = 12;
    float lifetime = 0.5f;  // seconds
    float minSpeed = 250.0f;
    float maxSpeed = 600.0f;         // UI pixels per second
    float directionDegrees = 90.0f;  // 0 = right, 90 = up
    float spreadDegrees = 360.0f;    // directions fall within +-spread/2 of the direction
    Vector2 gravity{0.0f, -1200.0f};
    float startSize = 28.0f;
    float endSize = 6.0f;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;
};

class ParticleEmitter : public Graphic {
public:
    ParticleEmitter();

    Event<> OnStopped;

    const ParticleBurst& Burst() const { return _burst; }
    void SetBurst(const ParticleBurst& burst) { _burst = burst; }
    ParticleClock Clock() const { return _clock; }
    void SetClock(ParticleClock clock) { _clock = clock; }
    // None draws plain squares in the graphic's colour.
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetSeed(std::uint32_t seed) { _random.seed(seed); }

    // Starts a new burst; particles of a burst still flying are dropped without OnStopped.
    void Play();
    bool IsPlaying() const { return _playing; }
    std::size_t AliveCount() const { return _particles.size(); }

    void Draw(DrawList& list, float alpha) override;

protected:
    void Update() override;

private:
    struct Particle {
        Vector2 position;  // local space
        Vector2 velocity;
        float age = 0.0f;
    };

    ParticleBurst _burst;
    ParticleClock _clock = ParticleClock::Scaled;
    std::shared_ptr<Sprite> _sprite;
    std::vector<Particle> _particles;
    std::mt19937 _random{0x5eed};
    bool _playing = false;
};

}  // namespace engine
