#pragma once
// The shell's answer to pages and services that ask for its shared pages: it constructs the side
// menu and the rating sheet. A scene component, the current navigator from its creation to its
// destruction. Main thread only.

#include "app/framework/PageNavigator.h"
#include "engine/core/Component.h"

namespace catalogue {

class ShellNavigator : public engine::Component, public PageNavigator {
public:
    void ShowMainMenu(PageStack& stack) override;
    // Throws when the sheet cannot be shown (no pool for it).
    void ShowRatingSheet(PageStack& stack) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace catalogue
