/*
 * Plays a full-screen page's transitions together with those of the boxes on its local stack, and
 * offers order changes and back presses to the top box first. Showing takes the page and then the
 * boxes in stack order; hiding takes the reverse. The loops run over a copy of the stack, so a box
 * that leaves it during a call cannot invalidate the iterators.
 */
#include "app/framework/UISimplePage.h"

#include <vector>

#include "app/framework/BasePageAnimator.h"

namespace catalogue {

UISimplePage::UISimplePage(PageStack& pageStack) : UIBasePage(pageStack) {
    _localPageStack.SetDefaultPage(this);
}

void UISimplePage::PlayShowAnimation() {
    UIBasePage::PlayShowAnimation();
    const std::vector<PageStack::PagePtr> boxes(_localPageStack.begin(), _localPageStack.end());
    for (const auto& box : boxes) {
        box->PlayShowAnimation();
    }
}

void UISimplePage::PlayHideAnimation() {
    const std::vector<PageStack::PagePtr> boxes(_localPageStack.begin(), _localPageStack.end());
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        (*box)->PlayHideAnimation();
    }
    UIBasePage::PlayHideAnimation();
}

void UISimplePage::PlayHideBeneathAnimation(float seconds) {
    const std::vector<PageStack::PagePtr> boxes(_localPageStack.begin(), _localPageStack.end());
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        (*box)->PlayHideBeneathAnimation(seconds);
    }
    UIBasePage::PlayHideBeneathAnimation(seconds);
}

void UISimplePage::CurrentPageShow(UIBasePage* previousPageToHide) {
    BasePageAnimator* animator = Animator();
    if (previousPageToHide == nullptr && animator != nullptr) {
        animator->ShowInPlace();
        return;
    }
    PlayShowAnimation();
    // Asked for after PlayShowAnimation, so the time is that of the transition just started;
    // without an animator the page beneath gets 0 seconds.
    if (previousPageToHide != nullptr) {
        previousPageToHide->PlayHideBeneathAnimation(animator ? animator->NowAnimationSeconds()
                                                              : 0.0f);
    }
}

void UISimplePage::CurrentPageHide(UIBasePage* previousPageToShow) {
    PlayHideAnimation();
    if (previousPageToShow != nullptr) {
        previousPageToShow->PlayShowAnimation();
    }
}

void UISimplePage::OnPageInStackOrderChange(bool isLast) {
    if (isLast) {
        // With a box open the call goes to that box alone, and this page's own interaction is left
        // as it is.
        if (PageStack::PagePtr topBox = _localPageStack.Top()) {
            topBox->OnPageInStackOrderChange(true);
        } else {
            EnableInteraction(true);
        }
        return;
    }
    const std::vector<PageStack::PagePtr> boxes(_localPageStack.begin(), _localPageStack.end());
    for (const auto& box : boxes) {
        box->OnPageInStackOrderChange(false);
    }
    EnableInteraction(false);
}

void UISimplePage::OnPageStackExit() {
    // The boxes go first: the base call may dispose the page at once, and their stack is a member
    // of it.
    _localPageStack.RemoveFromStack(0, _localPageStack.Count());
    UIBasePage::OnPageStackExit();
}

void UISimplePage::OnEscape() {
    if (PageStack::PagePtr topBox = _localPageStack.Top()) {
        topBox->OnEscape();
        return;
    }
    UIBasePage::OnEscape();
}

}  // namespace catalogue
