/*
 * Inverts the alpha of the sprite factory's rounded square to get its complement and keeps the
 * result in a static map, so a later call with the same radius gets the same shared sprite.
 */
#include "app/framework/views/PictureCorners.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/SpriteFactory.h"

namespace catalogue {

std::shared_ptr<engine::Sprite> PictureCornerMask(int radius) {
    static std::map<int, std::shared_ptr<engine::Sprite>> masks;
    std::shared_ptr<engine::Sprite>& mask = masks[radius];
    if (!mask) {
        const std::shared_ptr<engine::Sprite> rounded = engine::SpriteFactory::RoundedRect(radius);
        const engine::Texture& texture = *rounded->GetTexture();
        std::vector<std::uint8_t> pixels = texture.Pixels();
        // Alpha is the fourth byte of a pixel: 255 turns to 0, a soft edge of 64 to 191.
        for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
            pixels[alpha] = static_cast<std::uint8_t>(255 - pixels[alpha]);
        }
        mask = engine::Sprite::Create(
            engine::Texture::Create(texture.Width(), texture.Height(), std::move(pixels),
                                    "corner-mask-" + std::to_string(radius)),
            rounded->Border());
    }
    return mask;
}

}  // namespace catalogue
