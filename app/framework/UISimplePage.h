#pragma once
// A full-screen page: it hides the page below while shown (that page stays in place under this
// one's show transition, so no frame shows the background, and is at once in place again beneath
// this one's hide), and owns a local stack for the boxes it
// opens over itself (whose DefaultPage is this page). The boxes are shown, hidden and leave with
// the page, and while a box is open the top box gets the page's touches and back presses.
// Main thread only.

#include "app/framework/PageStack.h"
#include "app/framework/UIBasePage.h"

namespace catalogue {

class UISimplePage : public UIBasePage {
public:
    explicit UISimplePage(PageStack& pageStack);

    PageStack& LocalPageStack() { return _localPageStack; }

    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void PlayHideBeneathAnimation(float seconds) override;
    void CurrentPageShow(UIBasePage* previousPageToHide) override;
    void CurrentPageHide(UIBasePage* previousPageToShow) override;
    void OnPageInStackOrderChange(bool isLast) override;
    void OnPageStackExit() override;
    void OnEscape() override;

private:
    PageStack _localPageStack;
};

}  // namespace catalogue
