#pragma once
// A fitted picture holder that shows a spinner and a plain placeholder colour until its picture
// arrives. Its owner switches between the two states. Main thread only.

#include "app/framework/ImageControllerWithFixedAutoSize.h"
#include "app/framework/StaticRoundingLoadingElement.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace catalogue {

class ImageControllerWithLoadingElement : public ImageControllerWithFixedAutoSize {
public:
    // Scene data.
    engine::WeakRef<StaticRoundingLoadingElement> loadingElement;
    engine::Color loadingImageColor = engine::Color::FromRgb(0xD6D9E0);

    // Spinner shown, no sprite, the image in the loading colour.
    void SetLoadingState();
    // Shows and fits the sprite, hides the spinner, the image back to white.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) override;

private:
    void SetLoadingElementActive(bool active);
};

}  // namespace catalogue
