/*
 * Routes requests for the shared pages to the installed navigator, or to one do-nothing fallback
 * shared by all callers, so Current yields a usable object even before the shell has installed its
 * own.
 */
#include "app/framework/PageNavigator.h"

#include "app/framework/InstalledService.h"

namespace catalogue {
namespace {

// The default until one is installed: does nothing.
class NoPageNavigator : public PageNavigator {
public:
    void ShowMainMenu(PageStack&) override {}
    void ShowRatingSheet(PageStack&) override {}
};

}  // namespace

PageNavigator& PageNavigator::Current() {
    static NoPageNavigator fallback;
    return InstalledService<PageNavigator>::CurrentOr(fallback);
}

void PageNavigator::SetCurrent(PageNavigator* navigator) {
    InstalledService<PageNavigator>::Install(navigator);
}

}  // namespace catalogue
