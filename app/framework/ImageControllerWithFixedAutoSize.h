#pragma once
// A picture holder that keeps the sprite's aspect ratio against a fixed box: as large as possible
// inside it, or just covering it (isMaxValues). Sizes apply along each axis with the current
// anchors. Main thread only.

#include "app/framework/ImageControllerWithAutoSize.h"
#include "engine/core/Math.h"

namespace catalogue {

enum class AutoSizeMode { FitInside, Cover };

class ImageControllerWithFixedAutoSize : public ImageControllerWithAutoSize {
public:
    // Scene data.
    bool isMaxValues = false;  // cover the box instead of fitting inside it
    float neededWidth = 640.0f;
    float neededHeight = 360.0f;

    // The size of a picture of `spriteSize` fitted to `box`; the sprite's sides must be positive.
    static engine::Vector2 FittedSize(engine::Vector2 spriteSize, engine::Vector2 box,
                                      AutoSizeMode mode);

protected:
    // Logs and leaves the rectangle alone while the image holds no sprite of positive size.
    void SetAutoSize() override;
};

}  // namespace catalogue
