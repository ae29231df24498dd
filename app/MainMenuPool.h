#pragma once
// The side menu's view pool; freed views are kept for the next opening.

#include "app/MainMenuPage.h"
#include "app/framework/BasePool.h"

namespace catalogue {

class MainMenuPool : public BasePool<MainMenuPageElementsContainer> {
public:
    MainMenuPool() : BasePool(MainMenuPage::Pool) {}
};

}  // namespace catalogue
