/*
 * Ties the toggle on this object to the shared mute switch in both directions: an announcement
 * from the switch sets the toggle, and a change of the toggle is written to the switch. Awake
 * finds the toggle, Start copies the state and subscribes, and OnDestroy drops both subscriptions.
 */
#include "prefs/AudioToggleButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "prefs/AudioMuteChanger.h"

namespace catalogue {

void AudioToggleButton::ChangeVolume(bool isMute) {
    if (engine::Toggle* toggle = _volumeToggle.Get()) {
        toggle->SetIsOn(isMute);
    }
}

void AudioToggleButton::OnVolumeChange(bool isMute) {
    AudioMuteChanger::Instance().SetIsMute(isMute);
}

void AudioToggleButton::Awake() {
    engine::Toggle* toggle = GetComponent<engine::Toggle>();
    if (toggle == nullptr) {
        throw std::logic_error("sound toggle on '" + Object().Name() + "' has no toggle");
    }
    _volumeToggle = toggle;
}

void AudioToggleButton::Start() {
    AudioMuteChanger& changer = AudioMuteChanger::Instance();
    // The state is copied before the toggle's handler is attached, so this first write does not
    // come back through OnVolumeChange and get stored and announced again.
    ChangeVolume(changer.IsMute());
    _subscriptions.Add(changer.OnVolumeChange, this, &AudioToggleButton::ChangeVolume);
    if (engine::Toggle* toggle = _volumeToggle.Get()) {
        _subscriptions.Add(toggle->OnValueChanged, this, &AudioToggleButton::OnVolumeChange);
    }
}

// The switch outlives every view, so a destroyed toggle must leave no handler on it.
void AudioToggleButton::OnDestroy() {
    _subscriptions.Clear();
}

}  // namespace catalogue
