#pragma once
// Puts pictures into the image component on its own object; the base of the picture holders that
// the catalogue pages and native ad views fill. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace catalogue {

class ImageController : public engine::Component {
public:
    virtual void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // Shows the whole texture.
    virtual void SetTexture(std::shared_ptr<engine::Texture> texture);

protected:
    engine::RectTransform& GetRectTransform() { return Transform(); }
    // The image on this object, looked up again while the reference is empty; null (and logged)
    // when the object has none.
    engine::Image* GetImage();

private:
    engine::WeakRef<engine::Image> _image;
};

}  // namespace catalogue
