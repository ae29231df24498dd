/*
 * Works out a size with the sprite's aspect ratio that matches the box on at least one axis, then
 * applies it to the rectangle. SetAutoSize reads the sprite back from the image, so the sprite has
 * to be set before it runs.
 */
#include "app/framework/ImageControllerWithFixedAutoSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace catalogue {

engine::Vector2 ImageControllerWithFixedAutoSize::FittedSize(engine::Vector2 spriteSize,
                                                             engine::Vector2 box,
                                                             AutoSizeMode mode) {
    const float ratio = spriteSize.y / spriteSize.x;
    const float widthAtBoxHeight = box.y / ratio;
    // The width that goes with the full box height decides which side is pinned. A 1000 x 1000
    // sprite against a 640 x 360 box has ratio 1 and width 360: fitting inside gives 360 x 360,
    // covering gives 640 x 640.
    const bool widthLimits =
        mode == AutoSizeMode::FitInside ? widthAtBoxHeight > box.x : widthAtBoxHeight < box.x;
    if (widthLimits) {
        return {box.x, ratio * box.x};
    }
    return {widthAtBoxHeight, box.y};
}

void ImageControllerWithFixedAutoSize::SetAutoSize() {
    engine::Image* image = GetImage();
    if (image == nullptr) {
        return;
    }
    const auto& sprite = image->GetSprite();
    // FittedSize divides by the sprite's width and by the ratio, so both sides have to be above
    // zero.
    if (!sprite || sprite->Width() <= 0.0f || sprite->Height() <= 0.0f) {
        engine::Log::Error("cannot size picture '" + Object().Name() +
                           "': its image holds no sprite with a positive size");
        return;
    }
    const engine::Vector2 size =
        FittedSize({sprite->Width(), sprite->Height()}, {neededWidth, neededHeight},
                   isMaxValues ? AutoSizeMode::Cover : AutoSizeMode::FitInside);
    GetRectTransform().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size.x);
    GetRectTransform().SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.y);
}

}  // namespace catalogue
