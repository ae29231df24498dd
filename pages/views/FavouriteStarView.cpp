/*
 * Builds a round, tappable star: one circle image carries both the button and the FavouriteStar
 * component, whose glyph pointer is set to the label inside it.
 */
#include "pages/views/FavouriteStarView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "pages/FavouriteStar.h"

namespace catalogue {

FavouriteStar& AddFavouriteStar(engine::UiFactory& ui, engine::GameObject& parent, float size) {
    engine::Image& background =
        ui.Panel(parent, "FavouriteStar", engine::Color::FromRgb(0xFFFFFF, 0.92f));
    background.SetSprite(engine::SpriteFactory::Circle(static_cast<int>(size)));
    background.Transform().SetSizeDelta({size, size});
    auto* button = background.Object().AddComponent<engine::Button>();
    button->SetTargetGraphic(&background);
    engine::Text& glyph = ui.Label(background.Object(), "Glyph", "☆", size * 0.6f,
                                   ui.Theme().mutedText, engine::TextAnchor::MiddleCenter);
    // Presses on the star character must reach the circle, which holds the button.
    glyph.SetRaycastTarget(false);
    engine::Stretch(glyph.Transform());
    // Sits on the button's own object and gets its glyph before the caller receives it.
    auto* star = background.Object().AddComponent<FavouriteStar>();
    star->glyph = &glyph;
    return *star;
}

}  // namespace catalogue
