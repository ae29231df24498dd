#pragma once
// A picture holder that resizes its rectangle to every sprite it is given; derived classes say how.
// Main thread only.

#include "app/framework/ImageController.h"

namespace catalogue {

class ImageControllerWithAutoSize : public ImageController {
public:
    // Shows the sprite, then SetAutoSize.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) override;

protected:
    ImageControllerWithAutoSize() = default;

    // Sizes the rectangle for the sprite the image holds.
    virtual void SetAutoSize() = 0;
};

}  // namespace catalogue
