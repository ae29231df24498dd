/*
 * Without an Image the sprite step is skipped, but the base call still runs to set the respawn
 * point.
 */
#include "samples/interaction/CheckPoint2.h"

#include "engine/ui/Image.h"

namespace samples {

void CheckPoint2::OnPlayerEnter(engine::GameObject& player) {
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetSprite(activeSprite);
    }
    RespawnCheckpoint::OnPlayerEnter(player);
}

}  // namespace samples
