/*
 * Routes sprites and textures alike to the image component on the same object, which is held
 * weakly between calls.
 */
#include "app/framework/ImageController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace catalogue {

void ImageController::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* image = GetImage()) {
        image->SetSprite(std::move(sprite));
    }
}

void ImageController::SetTexture(std::shared_ptr<engine::Texture> texture) {
    // Goes through the virtual SetSprite, so the resizing of a derived holder also runs for
    // textures. A null texture clears the sprite.
    SetSprite(texture ? engine::Sprite::Create(std::move(texture)) : nullptr);
}

engine::Image* ImageController::GetImage() {
    if (!_image) {
        _image = GetComponent<engine::Image>();
        if (!_image) {
            engine::Log::Error("image controller on '" + Object().Name() +
                               "' has no image component on its object");
        }
    }
    return _image.Get();
}

}  // namespace catalogue
