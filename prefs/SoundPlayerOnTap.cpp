/*
 * Plays a clip on a pointer press through an audio source found in Awake and held weakly, so a
 * press after the source is gone does nothing.
 */
#include "prefs/SoundPlayerOnTap.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "prefs/AudioMuteChanger.h"

namespace catalogue {

void SoundPlayerOnTap::Awake() {
    AudioMuteChanger& changer = AudioMuteChanger::Instance();
    // Not redundant: the write puts the stored state in force, and it comes before the source
    // check that may throw.
    changer.SetIsMute(changer.IsMute());
    auto* source = GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        throw std::logic_error("tap sound on '" + Object().Name() + "' has no audio source");
    }
    _audioSource = source;
}

void SoundPlayerOnTap::Update() {
    if (!engine::Input::PointerPressedThisFrame() || !sound) {
        return;
    }
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->PlayOneShot(*sound);
    }
}

}  // namespace catalogue
