#pragma once
// A checkpoint (see RespawnCheckpoint) that first shows activeSprite on its image. Main thread
// only.

#include <memory>

#include "engine/render/Sprite.h"
#include "samples/interaction/RespawnCheckpoint.h"

namespace samples {

class CheckPoint2 : public RespawnCheckpoint {
public:
    // Scene data.
    std::shared_ptr<engine::Sprite> activeSprite;

protected:
    void OnPlayerEnter(engine::GameObject& player) override;
};

}  // namespace samples
