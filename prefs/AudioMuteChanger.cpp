/*
 * Mutes and unmutes by setting the global volume, and reads the muted state back from it.
 * Construction goes through the same setter as later changes, so the first use already writes the
 * key, as 0 when none was stored.
 */
#include "prefs/AudioMuteChanger.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/platform/Prefs.h"

namespace catalogue {

AudioMuteChanger& AudioMuteChanger::Instance() {
    static AudioMuteChanger instance;
    return instance;
}

AudioMuteChanger::AudioMuteChanger() {
    const engine::Prefs& prefs = engine::Prefs::Instance();
    SetIsMute(prefs.HasKey(IsMuteKey) && prefs.GetInt(IsMuteKey) == 1);
}

bool AudioMuteChanger::IsMute() const {
    return engine::math::Approximately(engine::AudioSystem::Volume(), 0.0f);
}

void AudioMuteChanger::SetIsMute(bool isMute) {
    engine::AudioSystem::SetVolume(isMute ? 0.0f : 1.0f);
    engine::Prefs& prefs = engine::Prefs::Instance();
    // The volume and the stored key are both up to date before handlers run, so a handler that
    // calls IsMute sees the new state.
    prefs.SetInt(IsMuteKey, isMute ? 1 : 0);
    prefs.Save();
    OnVolumeChange.Raise(isMute);
}

}  // namespace catalogue
