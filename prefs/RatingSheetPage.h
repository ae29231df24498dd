#pragma once
// Our stand-in for the store's in-app rating sheet: the user picks one to five stars and submits,
// or leaves with not now, the back key or a tap beside the sheet. Shown over the page below it on
// the main stack; no interstitial follows its close. A submitted rating is thanked for in a
// message box where the scene has their pool. Main thread only.

#include "app/framework/IPool.h"
#include "app/framework/UIOverlayPage.h"
#include "engine/core/Event.h"
#include "prefs/RatingSheetPageElementsContainer.h"

namespace catalogue {

class RatingSheetPage : public UIOverlayPage {
public:
    static inline IPool<RatingSheetPageElementsContainer>* Pool = nullptr;

    // The star's number, 1 to 5.
    engine::Event<int> OnStarButtonClick;
    engine::Event<> OnSubmitButtonClick;
    engine::Event<> OnNotNowButtonClick;
    // Raised with the stars given when the rating is submitted, before the sheet closes.
    engine::Event<int> OnRated;

    explicit RatingSheetPage(PageStack& mainPageStack);

    int Rating() const { return _rating; }

    void Dispose() override;

private:
    void ChooseRating(int stars);
    void Submit();

    RatingSheetPageElementsContainer& _elementsContainer;
    int _rating = 0;
};

}  // namespace catalogue
