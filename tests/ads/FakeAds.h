#pragma once
// Ad units whose state a test sets by hand: whether one is loaded, what it was asked to do, and
// the pending callback the test answers.

#include "ads/IAds.h"
#include "ads/IBanner.h"

namespace catalogue::testing {

class FakeAds : public IAds {
public:
    bool loaded = false;
    int shows = 0;
    int loads = 0;
    AdsResultAction pending;

    void ShowAd(AdsResultAction resultAction) override {
        ++shows;
        pending = std::move(resultAction);
    }
    bool IsLoaded() const override { return loaded; }
    void LoadAd() override { ++loads; }
    void Initialize() override {}

    // Answers the pending request.
    void Report(AdsResult result) {
        const AdsResultAction action = std::move(pending);
        pending = nullptr;
        if (action) {
            action(result);
        }
    }
};

class FakeBanner : public IBanner {
public:
    bool shown = false;
    engine::Event<IBanner*>& OnLoadedEvent() override { return _loaded; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Initialize() override {}
    void Load() { _loaded.Raise(this); }

private:
    engine::Event<IBanner*> _loaded;
};

}  // namespace catalogue::testing
