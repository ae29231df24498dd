#pragma once
// Rounded corners for pictures: a rounded square's complement, opaque outside the rounded corners
// and clear inside. Sliced over a picture in the colour around it, it rounds the picture's
// corners.

#include <memory>

#include "engine/render/Sprite.h"

namespace catalogue {

// One sprite per radius, made on first use. Main thread only.
std::shared_ptr<engine::Sprite> PictureCornerMask(int radius);

}  // namespace catalogue
