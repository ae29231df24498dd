/*
 * Hands one-shots to AudioSystem, which clamps the volume passed along.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip) const {
    AudioSystem::PlayOneShot(clip, _volume);
}

}  // namespace engine
