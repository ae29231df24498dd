#pragma once
// The side menu's view pool; freed views are kept for the next opening.

#include "app/BasePool.h"
#include "app/MainMenuPage.h"

namespace catalogue {

class MainMenuPool : public BasePool<MainMenuPageElementsContainer> {
public:
    MainMenuPool() : BasePool(MainMenuPage::Pool) {}
};

}  // namespace catalogue
