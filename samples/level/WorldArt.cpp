/*
 * Makes flat shapes by giving a placed child object an image, a colour and, where needed, a
 * generated sprite. Box and Disc both start from Place, and Diamond is a turned Box. The returned
 * references point to components on objects created in the parent's scene.
 */
#include "samples/level/WorldArt.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"

namespace samples {
namespace {

// Texels of the rounded-corner sprite; its border scale turns them into world units.
constexpr int CornerTexels = 32;

// Big discs (hills) need more texels than coins for a smooth edge; few sizes keep the cache small.
int DiscTexels(float diameter) {
    // The limits are inclusive: a coin of 0.6 gets 96 texels, a disc of exactly 4 gets 256 and a
    // hill of 9 gets 512.
    return diameter <= 1.0f ? 96 : diameter <= 4.0f ? 256 : 512;
}

}  // namespace

engine::GameObject& WorldArt::Place(engine::GameObject& parent, const std::string& name,
                                    engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    object.Transform().SetSizeDelta(size);
    object.Transform().SetLocalPosition(centre);
    return object;
}

engine::Image& WorldArt::Box(engine::GameObject& parent, const std::string& name,
                             engine::Vector2 centre, engine::Vector2 size, engine::Color color,
                             float radius) {
    auto& image = *Place(parent, name, centre, size).AddComponent<engine::Image>();
    image.SetColor(color);
    // With a radius of 0 the image keeps no sprite and stays a plain rectangle.
    if (radius > 0.0f) {
        image.SetSprite(engine::SpriteFactory::RoundedRect(CornerTexels));
        image.SetType(engine::ImageType::Sliced);
        // World units per texel: a radius of 0.22 gives 0.22 / 32 = 0.006875, so the 32-texel
        // corner measures 0.22 again, whatever the box's size.
        image.SetBorderScale(radius / static_cast<float>(CornerTexels));
    }
    return image;
}

engine::Image& WorldArt::Disc(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 centre, float diameter, engine::Color color) {
    auto& image = *Place(parent, name, centre, {diameter, diameter}).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSprite(engine::SpriteFactory::Circle(DiscTexels(diameter)));
    return image;
}

engine::Image& WorldArt::Diamond(engine::GameObject& parent, const std::string& name,
                                 engine::Vector2 centre, float size, engine::Color color) {
    engine::Image& image = Box(parent, name, centre, {size, size}, color, size * 0.12f);
    // Turned, the square reaches about 1.41 times its side from tip to tip, slightly less with the
    // rounded corners.
    image.Transform().SetLocalRotation(45.0f);
    return image;
}

}  // namespace samples
