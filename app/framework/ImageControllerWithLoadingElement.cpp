/*
 * Switches a picture between loading and shown, keeping spinner, sprite and tint in step; a
 * missing spinner or image is skipped.
 */
#include "app/framework/ImageControllerWithLoadingElement.h"

#include "engine/core/GameObject.h"

namespace catalogue {

void ImageControllerWithLoadingElement::SetLoadingState() {
    SetLoadingElementActive(true);
    if (engine::Image* image = GetImage()) {
        // Set on the image directly, because this class's own SetSprite would also hide the
        // spinner again.
        image->SetSprite(nullptr);
        image->SetColor(loadingImageColor);
    }
}

void ImageControllerWithLoadingElement::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    // Calls the ImageController version and not the auto-sizing parent's, which would already
    // resize, so the sizing below runs once.
    ImageController::SetSprite(std::move(sprite));
    SetAutoSize();
    SetLoadingElementActive(false);
    if (engine::Image* image = GetImage()) {
        image->SetColor(engine::Color::White());
    }
}

void ImageControllerWithLoadingElement::SetLoadingElementActive(bool active) {
    if (StaticRoundingLoadingElement* element = loadingElement.Get()) {
        element->Object().SetActive(active);
    }
}

}  // namespace catalogue
