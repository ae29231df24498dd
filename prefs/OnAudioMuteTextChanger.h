#pragma once
// Gives the localized label of its object one text while the sound plays and another while it is
// muted, following the sound switch from its first frame on; the label itself follows the
// language. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"
#include "prefs/language/LocalizedString.h"

namespace catalogue {

class TextLocalization;

class OnAudioMuteTextChanger : public engine::Component {
public:
    // Scene data.
    std::vector<LocalizedString> volumeOn;
    std::vector<LocalizedString> volumeOff;

    // Throws std::invalid_argument when the chosen list names a language twice.
    void ChangeVolume(bool isMute);

protected:
    // Throws std::logic_error without a TextLocalization on the object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::WeakRef<TextLocalization> _text;
    engine::Subscriptions _subscriptions;
};

}  // namespace catalogue
