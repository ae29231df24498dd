/*
 * Swaps the picture of an image whenever the mute switch announces its state. Awake finds the
 * image, Start applies the current state and subscribes, and OnDestroy unsubscribes.
 */
#include "prefs/OnAudioMuteSpriteChanger.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "prefs/AudioMuteChanger.h"

namespace catalogue {

void OnAudioMuteSpriteChanger::ChangeVolume(bool isMute) {
    if (engine::Image* image = _image.Get()) {
        image->SetSprite(isMute ? volumeOff : volumeOn);
    }
}

void OnAudioMuteSpriteChanger::Awake() {
    engine::Image* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        throw std::logic_error("sound picture on '" + Object().Name() + "' has no image");
    }
    _image = image;
}

void OnAudioMuteSpriteChanger::Start() {
    AudioMuteChanger& changer = AudioMuteChanger::Instance();
    // Subscribing alone would leave the image unchanged until the next announcement, so the
    // current state is applied by hand first.
    ChangeVolume(changer.IsMute());
    _subscriptions.Add(changer.OnVolumeChange, this, &OnAudioMuteSpriteChanger::ChangeVolume);
}

void OnAudioMuteSpriteChanger::OnDestroy() {
    _subscriptions.Clear();
}

}  // namespace catalogue
