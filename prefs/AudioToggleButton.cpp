/*
 * Ties a toggle to the process-wide sound switch through two subscriptions. Awake finds the
 * toggle, Start copies the switch's state into it and then subscribes both ways, and OnDestroy
 * undoes both. A user's change goes from the toggle to the switch, whose event then reaches every
 * subscribed view.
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
    // The toggle takes the current state before its own event is subscribed, so this first update
    // is not written back to the switch.
    ChangeVolume(changer.IsMute());
    changer.OnVolumeChange.Subscribe(this, &AudioToggleButton::ChangeVolume);
    _subscribed = true;
    if (engine::Toggle* toggle = _volumeToggle.Get()) {
        toggle->OnValueChanged.Subscribe(this, &AudioToggleButton::OnVolumeChange);
    }
}

// The switch outlives every view, so a destroyed toggle must leave no handler on it.
void AudioToggleButton::OnDestroy() {
    // An object destroyed before Start has nothing to undo, and returning here also avoids
    // creating the switch during teardown.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    AudioMuteChanger::Instance().OnVolumeChange.Unsubscribe(this, &AudioToggleButton::ChangeVolume);
    if (engine::Toggle* toggle = _volumeToggle.Get()) {
        toggle->OnValueChanged.Unsubscribe(this, &AudioToggleButton::OnVolumeChange);
    }
}

}  // namespace catalogue
