#pragma once
// Where a page stack asks for an interstitial after a page closed. The ads facade installs itself
// with SetCurrent; until then the default shows nothing. Whether an ad really shows is the
// requester's decision. Main thread only.

namespace catalogue {

class InterAdRequester {
public:
    virtual ~InterAdRequester() = default;

    // Asks for an interstitial without wanting its result.
    virtual void RequestInterAd() = 0;

    static InterAdRequester& Current();
    // The requester must outlive its installation; nullptr restores the default.
    static void SetCurrent(InterAdRequester* requester);
};

}  // namespace catalogue
