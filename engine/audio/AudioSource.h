#pragma once
// Plays sounds for its object: fire-and-forget one-shots at the global volume times its own.
// Silent while the audio system is (no device, headless runs). Main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    float Volume() const { return _volume; }
    // Clamped to 0..1 when played.
    void SetVolume(float volume) { _volume = volume; }

    void PlayOneShot(const AudioClip& clip) const;

private:
    float _volume = 1.0f;
};

}  // namespace engine
