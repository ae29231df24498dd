#include "prefs/OnAudioMuteTextChanger.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "prefs/AudioMuteChanger.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

void OnAudioMuteTextChanger::ChangeVolume(bool isMute) {
    if (TextLocalization* text = _text.Get()) {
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
    changer.OnVolumeChange.Subscribe(this, &OnAudioMuteTextChanger::ChangeVolume);
    _subscribed = true;
}

void OnAudioMuteTextChanger::OnDestroy() {
    if (_subscribed) {
        _subscribed = false;
        AudioMuteChanger::Instance().OnVolumeChange.Unsubscribe(
            this, &OnAudioMuteTextChanger::ChangeVolume);
    }
}

}  // namespace catalogue
