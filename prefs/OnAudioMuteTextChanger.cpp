/*
 * Swaps the set of translations behind a label whenever the mute switch announces its state. Awake
 * finds the label, Start applies the current state and subscribes, and OnDestroy unsubscribes.
 */
#include "prefs/OnAudioMuteTextChanger.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "prefs/AudioMuteChanger.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

void OnAudioMuteTextChanger::ChangeVolume(bool isMute) {
    if (TextLocalization* text = _text.Get()) {
        // The new list has to be in place before the label is told to show the current language's
        // text.
        text->SetLocales(isMute ? volumeOff : volumeOn, Emphasis::Plain);
        text->SetTextToActualLanguage();
    }
}

void OnAudioMuteTextChanger::Awake() {
    auto* text = GetComponent<TextLocalization>();
    if (text == nullptr) {
        throw std::logic_error("sound text on '" + Object().Name() + "' has no TextLocalization");
    }
    _text = text;
}

void OnAudioMuteTextChanger::Start() {
    AudioMuteChanger& changer = AudioMuteChanger::Instance();
    ChangeVolume(changer.IsMute());
    _subscriptions.Add(changer.OnVolumeChange, this, &OnAudioMuteTextChanger::ChangeVolume);
}

void OnAudioMuteTextChanger::OnDestroy() {
    _subscriptions.Clear();
}

}  // namespace catalogue
