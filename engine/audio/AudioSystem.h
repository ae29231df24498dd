#pragma once
// The sound output (SDL_mixer): one global output volume, like a listener's, and fire-and-forget
// playback of clips. When the device cannot be opened it logs once and stays silent; every call
// is then a no-op, but the volume is still kept. Main thread only.

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSystem {
public:
    // Opens the output device; safe to call again after Shutdown().
    static void Initialize();
    static void Shutdown();
    static bool IsSilent() { return !_open; }

    // Clamped to 0..1 (NaN reads as 0); applies to sounds already playing too.
    static void SetVolume(float volume);
    static float Volume() { return _volume; }

    // Plays on a free channel at Volume() x volumeScale (clamped to 0..1); dropped when every
    // channel is busy.
    static void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Channels playing now; 0 while silent.
    static int PlayingCount();

private:
    static inline bool _open = false;
    static inline float _volume = 1.0f;
};

}  // namespace engine
