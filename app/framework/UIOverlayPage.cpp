/*
 * Plays the page's own transition on show and hide and leaves the neighbouring page alone.
 */
#include "app/framework/UIOverlayPage.h"

namespace catalogue {

void UIOverlayPage::CurrentPageShow(UIBasePage* /*previousPage*/) {
    PlayShowAnimation();
}

void UIOverlayPage::CurrentPageHide(UIBasePage* /*previousPage*/) {
    PlayHideAnimation();
}

}  // namespace catalogue
