#pragma once
// Plays its sound once on the audio source of its object whenever the primary pointer goes down.
// Creating it creates the sound switch and writes the switch's current state back, so the stored
// mute choice is in force from the first scene on. While muted the sound plays at volume 0.
// Main thread only.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine {
class AudioSource;
}

namespace catalogue {

class SoundPlayerOnTap : public engine::Component {
public:
    // Scene data; none plays nothing.
    std::shared_ptr<engine::AudioClip> sound;

protected:
    // Throws std::logic_error without an audio source on the object.
    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::AudioSource> _audioSource;
};

}  // namespace catalogue
