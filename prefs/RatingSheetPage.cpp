/*
 * Runs the rating sheet on a view taken from a pool. Button clicks are turned into the page's own
 * events, and the page handles those events itself: a star sets the rating, submit announces it
 * and closes the sheet, and not now just closes it.
 */
#include "prefs/RatingSheetPage.h"

#include <string>

#include "app/framework/MessageBox.h"
#include "app/framework/PageStack.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

RatingSheetPage::RatingSheetPage(PageStack& mainPageStack)
    : UIOverlayPage(mainPageStack), _elementsContainer(TakeView(Pool)) {
    InitializeProperties(_elementsContainer);
    for (int i = 0; i < RatingSheetPageElementsContainer::StarCount; ++i) {
        // Star indexes start at 0 and ratings at 1, so index 0 raises 1 and index 4 raises 5.
        _elementsContainer.StarButton(i).OnClick.Subscribe(
            [this, stars = i + 1] { OnStarButtonClick.Raise(stars); });
    }
    _elementsContainer.SubmitButton().OnClick.Subscribe([this] { OnSubmitButtonClick.Raise(); });
    _elementsContainer.NotNowButton().OnClick.Subscribe([this] { OnNotNowButtonClick.Raise(); });
    _elementsContainer.BackgroundButton().OnClick.Subscribe(
        [this] { OnNotNowButtonClick.Raise(); });
    OnStarButtonClick.Subscribe(this, &RatingSheetPage::ChooseRating);
    OnSubmitButtonClick.Subscribe(this, &RatingSheetPage::Submit);
    OnNotNowButtonClick.Subscribe(this, &UIBasePage::OnEscape);
}

void RatingSheetPage::Dispose() {
    // The view goes back to its pool last, after the base class has finished its own disposal.
    UIOverlayPage::Dispose();
    _elementsContainer.SetFree();
}

void RatingSheetPage::ChooseRating(int stars) {
    _rating = stars;
    _elementsContainer.ShowRating(stars);
    _elementsContainer.SubmitButton().SetInteractable(true);
}

void RatingSheetPage::Submit() {
    // Zero means no star has been chosen; such a submit is ignored and the sheet stays open.
    if (_rating == 0) {
        return;
    }
    engine::Log::Info("the app was rated " + std::to_string(_rating) + " of 5 stars");
    OnRated.Raise(_rating);
    // The stack is taken into a local before the page closes, so nothing after OnEscape reads this
    // page's members.
    PageStack& stack = _mainPageStack;
    OnEscape();
    if (MessageBox::Pool == nullptr) {
        return;
    }
    auto thanks = std::make_shared<MessageBox>(stack);
    thanks->Text().SetLocales(
        {{engine::SystemLanguage::English, "Thanks for your rating!"},
         {engine::SystemLanguage::Indonesian, "Terima kasih atas penilaian Anda!"}},
        Emphasis::Plain);
    thanks->Text().SetTextToActualLanguage();
    stack.ShowPageLast(thanks);
}

}  // namespace catalogue
