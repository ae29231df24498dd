/*
 * Hands the sprite to the image first, because SetAutoSize measures what the image holds.
 */
#include "app/framework/ImageControllerWithAutoSize.h"

namespace catalogue {

void ImageControllerWithAutoSize::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    ImageController::SetSprite(std::move(sprite));
    SetAutoSize();
}

}  // namespace catalogue
