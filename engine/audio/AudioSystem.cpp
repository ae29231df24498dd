/*
 * Opens and closes the SDL audio device and plays clips on a fixed set of mixer channels. The flag
 * _open is set only after the device has opened, and the other calls test it before they touch the
 * mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int Channels = 16;

float Clamp(float value) {
    // NaN is caught first because std::clamp would pass it through, and lround has no defined
    // result for it.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

void AudioSystem::Initialize() {
    if (_open) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: cannot start audio: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: cannot open the audio device: ") + Mix_GetError());
        // Undoes the earlier steps in reverse order, so a later Initialize can start afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(Channels);
    // Brings in a volume that was set while the device was closed.
    Mix_MasterVolume(MixerVolume(_volume));
    _open = true;
}

void AudioSystem::Shutdown() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

void AudioSystem::SetVolume(float volume) {
    _volume = Clamp(volume);
    if (_open) {
        Mix_MasterVolume(MixerVolume(_volume));
    }
}

void AudioSystem::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!_open || !clip.Chunk()) {
        return;
    }
    // The channel's volume is set before it starts so the first samples are not too loud.
    for (int channel = 0; channel < Channels; ++channel) {
        if (!Mix_Playing(channel)) {
            // A channel keeps the volume of its previous sound, so it is set for each play.
            Mix_Volume(channel, MixerVolume(Clamp(volumeScale)));
            Mix_PlayChannel(channel, clip.Chunk(), 0);
            return;
        }
    }
}

int AudioSystem::PlayingCount() {
    return _open ? Mix_Playing(-1) : 0;
}

}  // namespace engine
