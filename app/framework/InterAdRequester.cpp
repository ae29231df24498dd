#include "app/framework/InterAdRequester.h"

#include "app/framework/InstalledService.h"

namespace catalogue {
namespace {

// The default until one is installed: does nothing.
class NoInterAdRequester : public InterAdRequester {
public:
    void RequestInterAd() override {}
};

}  // namespace

InterAdRequester& InterAdRequester::Current() {
    static NoInterAdRequester fallback;
    return InstalledService<InterAdRequester>::CurrentOr(fallback);
}

void InterAdRequester::SetCurrent(InterAdRequester* requester) {
    InstalledService<InterAdRequester>::Install(requester);
}

}  // namespace catalogue
