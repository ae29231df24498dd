/*
 * Colours the star row and brings a used view back to its unrated state for the next page.
 */
#include "prefs/RatingSheetPageElementsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace catalogue {
namespace {
const engine::Color LitStar = engine::Color::FromRgb(0xFFB300);
const engine::Color DimStar = engine::Color::FromRgb(0xD6D9E0);
}  // namespace

void RatingSheetPageElementsContainer::ShowRating(int rating) {
    for (int i = 0; i < StarCount; ++i) {
        if (auto* star = starButtons[i]->Object().Find("Glyph")->GetComponent<engine::Text>()) {
            // A rating of 3 lights indexes 0 to 2 and dims 3 and 4.
            star->SetColor(i < rating ? LitStar : DimStar);
        }
    }
}

void RatingSheetPageElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    for (engine::Button* star : starButtons) {
        // The page's click handlers capture its this pointer; left on a reused view, they would
        // still call the earlier page.
        star->OnClick.Clear();
    }
    submitButton->OnClick.Clear();
    notNowButton->OnClick.Clear();
    backgroundButton->OnClick.Clear();
    ShowRating(0);
    submitButton->SetInteractable(false);
}

}  // namespace catalogue
