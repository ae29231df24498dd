#pragma once
// Shows on the image of its object one picture while the sound plays and another while it is
// muted, following the sound switch from its first frame on. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace catalogue {

class OnAudioMuteSpriteChanger : public engine::Component {
public:
    // Scene data.
    std::shared_ptr<engine::Sprite> volumeOn;
    std::shared_ptr<engine::Sprite> volumeOff;

    void ChangeVolume(bool isMute);

protected:
    // Throws std::logic_error without an image on the object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::WeakRef<engine::Image> _image;
    engine::Subscriptions _subscriptions;
};

}  // namespace catalogue
