#pragma once
// Where pages and services ask for the shell's shared pages (the side menu, the rating sheet)
// instead of constructing them, so they need not know the pages above them. The shell installs
// its navigator with SetCurrent; until then the default opens nothing. Main thread only.

namespace catalogue {

class PageStack;

class PageNavigator {
public:
    virtual ~PageNavigator() = default;

    // Shows the side menu last on `stack`.
    virtual void ShowMainMenu(PageStack& stack) = 0;
    // Shows the rating sheet last on `stack`.
    virtual void ShowRatingSheet(PageStack& stack) = 0;

    static PageNavigator& Current();
    // The navigator must outlive its installation; nullptr restores the default.
    static void SetCurrent(PageNavigator* navigator);
};

}  // namespace catalogue
