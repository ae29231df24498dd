#pragma once
// Keeps the toggle on its object and the sound switch in step both ways from its first frame on:
// the toggle is on while the sound is muted. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class Toggle;
}

namespace catalogue {

class AudioToggleButton : public engine::Component {
public:
    // Switch -> toggle.
    void ChangeVolume(bool isMute);
    // Toggle -> switch.
    void OnVolumeChange(bool isMute);

protected:
    // Throws std::logic_error without a toggle on the object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::WeakRef<engine::Toggle> _volumeToggle;
    engine::Subscriptions _subscriptions;
};

}  // namespace catalogue
