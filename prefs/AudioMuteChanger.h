#pragma once
// The app's one sound switch: muting sets the engine's global output volume to 0, unmuting to 1.
// The state lives in the volume itself; every write stores it under "IsMute" (1 muted, 0 not) and
// is announced, also when it does not change. The process-wide switch is made on first use and
// applies the stored choice then. Main thread only.

#include "engine/core/Event.h"

namespace catalogue {

class AudioMuteChanger {
public:
    static constexpr const char* IsMuteKey = "IsMute";

    // Made from Prefs::Instance() the first time it is asked for.
    static AudioMuteChanger& Instance();

    // Muted exactly when "IsMute" holds 1; absent or any other value is not muted.
    AudioMuteChanger();
    AudioMuteChanger(const AudioMuteChanger&) = delete;
    AudioMuteChanger& operator=(const AudioMuteChanger&) = delete;

    // The global volume is (approximately) 0.
    bool IsMute() const;
    // Sets the volume, stores and saves the key, then raises OnVolumeChange(isMute).
    void SetIsMute(bool isMute);

    engine::Event<bool> OnVolumeChange;
};

}  // namespace catalogue
