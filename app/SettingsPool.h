#pragma once
// The settings page's view pool; freed views are kept for reuse.

#include "app/SettingsPage.h"
#include "app/framework/BasePool.h"

namespace catalogue {

class SettingsPool : public BasePool<SettingsPageElementsContainer> {
public:
    SettingsPool() : BasePool(SettingsPage::Pool) {}
};

}  // namespace catalogue
