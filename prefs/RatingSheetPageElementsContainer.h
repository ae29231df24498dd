#pragma once
// The rating sheet's view: a row of five star buttons, not-now and submit buttons on a sheet at
// the foot of a dimmed screen. A reset view shows no stars chosen and a submit button that cannot
// be pressed yet. Freed views are kept for reuse.

#include <array>

#include "app/framework/PooledElementsContainer.h"

namespace engine {
class Button;
}

namespace catalogue {

class RatingSheetPageElementsContainer
    : public PooledElementsContainer<RatingSheetPageElementsContainer> {
public:
    static constexpr int StarCount = 5;

    // Scene data.
    std::array<engine::Button*, StarCount> starButtons{};
    engine::Button* submitButton = nullptr;
    engine::Button* notNowButton = nullptr;
    engine::Button* backgroundButton = nullptr;

    RatingSheetPageElementsContainer() { isShowInterAdAfterHide = false; }

    engine::Button& StarButton(int index) const { return *starButtons.at(index); }
    engine::Button& SubmitButton() const { return *submitButton; }
    engine::Button& NotNowButton() const { return *notNowButton; }
    engine::Button& BackgroundButton() const { return *backgroundButton; }

    // Stars up to `rating` (1..5) lit, the rest dim; 0 lights none.
    void ShowRating(int rating);

    void ToBaseState() override;
};

}  // namespace catalogue
