#pragma once
// A picture or a plain colour rectangle. Simple stretches the sprite over the rectangle, Sliced
// keeps the sprite's nine-slice borders at a fixed size, Filled shows a radial 360-degree wedge
// that starts at the top and grows clockwise with the fill amount (also without a sprite). Main
// thread only.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    // None draws a plain rectangle in the image's colour.
    void SetSprite(std::shared_ptr<Sprite> sprite);

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    // Simple and Filled: draw the sprite at its aspect ratio inside the rectangle, placed by pivot.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sliced: UI pixels per sprite border texel. Borders that do not fit shrink proportionally.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale > 0.0f ? scale : 0.0f; }
    // Filled: 0 draws nothing, 1 the whole rectangle; clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = math::Clamp01(amount); }

    void Draw(DrawList& list, float alpha) override;

    // The sprite's size; zero without a sprite.
    float PreferredWidth() const override { return _sprite ? _sprite->Width() : 0.0f; }
    float PreferredHeight() const override { return _sprite ? _sprite->Height() : 0.0f; }

private:
    Rect DrawnRect() const;
    void DrawSimple(DrawList& list, Color color) const;
    void DrawSliced(DrawList& list, Color color) const;
    void DrawFilled(DrawList& list, Color color) const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    float _borderScale = 1.0f;
    float _fillAmount = 1.0f;
};

}  // namespace engine
