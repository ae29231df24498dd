/*
 * Constructs the side menu and the rating sheet and puts each on the caller's stack, as the
 * current navigator from Awake until OnDestroy.
 */
#include "app/ShellNavigator.h"

#include <memory>

#include "app/MainMenuPage.h"
#include "app/framework/PageStack.h"
#include "prefs/RatingSheetPage.h"

namespace catalogue {

void ShellNavigator::Awake() {
    PageNavigator::SetCurrent(this);
}

void ShellNavigator::OnDestroy() {
    // A navigator installed later stays registered when this one goes.
    if (&PageNavigator::Current() == this) {
        PageNavigator::SetCurrent(nullptr);
    }
}

void ShellNavigator::ShowMainMenu(PageStack& stack) {
    stack.ShowPageLast(std::make_shared<MainMenuPage>(stack));
}

void ShellNavigator::ShowRatingSheet(PageStack& stack) {
    stack.ShowPageLast(std::make_shared<RatingSheetPage>(stack));
}

}  // namespace catalogue
