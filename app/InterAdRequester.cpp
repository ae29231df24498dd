/*
 * Keeps one process-wide pointer to the installed requester and falls back to a do-nothing one
 * while it is null, so callers need no null check.
 */
#include "app/InterAdRequester.h"

namespace catalogue {
namespace {

class NoInterAdRequester : public InterAdRequester {
public:
    void RequestInterAd() override {}
};

NoInterAdRequester& DefaultRequester() {
    static NoInterAdRequester requester;
    return requester;
}

// Returned by reference so that SetCurrent can assign through it; the requester is not owned.
InterAdRequester*& InstalledRequester() {
    static InterAdRequester* requester = nullptr;
    return requester;
}

}  // namespace

InterAdRequester& InterAdRequester::Current() {
    InterAdRequester* installed = InstalledRequester();
    return installed != nullptr ? *installed : DefaultRequester();
}

void InterAdRequester::SetCurrent(InterAdRequester* requester) {
    InstalledRequester() = requester;
}

}  // namespace catalogue
