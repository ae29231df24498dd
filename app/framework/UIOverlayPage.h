#pragma once
// A page drawn over the page below it (menu, message box, dialogue box): the page below stays drawn
// and is neither hidden nor shown again. Main thread only.

#include "app/framework/UIBasePage.h"

namespace catalogue {

class UIOverlayPage : public UIBasePage {
public:
    using UIBasePage::UIBasePage;

    void CurrentPageShow(UIBasePage* previousPage) override;
    void CurrentPageHide(UIBasePage* previousPage) override;
};

}  // namespace catalogue
