#include "app/PlaceholderStarter.h"

#include "app/PageStack.h"
#include "app/StartLoadingPage.h"

namespace catalogue {

void PlaceholderStarter::Start() {
    _loader = std::make_unique<PlaceholderStartLoader>(loadingSeconds, loadingResult);
    PageStack& stack = PageStack::MainPageStack();
    stack.ShowPageLast(std::make_shared<StartLoadingPage>(stack, *_loader));
    _loader->Load();
}

}  // namespace catalogue
