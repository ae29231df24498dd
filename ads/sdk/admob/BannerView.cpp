/*
 * Keeps a banner supplied with ads: each successful load sets a timer that starts the next one.
 * Load callbacks and timers share the State and can outlive the BannerView, so they check its
 * alive flag before acting. A failed load sets no timer, so after one it takes another LoadAd call
 * to load again.
 */
#include "ads/sdk/admob/BannerView.h"

#include "ads/sdk/AdScreen.h"
#include "ads/sdk/AdSimulator.h"
#include "ads/sdk/BannerAdView.h"
#include "engine/core/Scene.h"

namespace sdk::admob {

BannerView::BannerView(std::string adUnitId, AdSize, AdPosition)
    : _state(std::make_shared<State>()) {
    _state->adUnitId = std::move(adUnitId);
    // The screen is looked up only here. Without one the view stays empty: loads still run and
    // raise their events, but Show and Hide do nothing.
    if (AdScreen* screen = AdScreen::Current()) {
        _state->view = &screen->CreateBanner(AdSimulator::Admob().Creatives().label);
    }
}

BannerView::~BannerView() {
    _state->alive = false;
    // The reference may already be empty here, for instance when no screen existed at
    // construction.
    if (BannerAdView* view = _state->view.Get()) {
        view->GetScene().Destroy(view->Object());
    }
}

void BannerView::LoadAd(const AdRequest& request) {
    // Stored even while a load is running. That load keeps the extras it started with, and the new
    // ones go out with the next refresh.
    _state->request = request;
    if (!_state->loading) {
        Load(_state);
    }
}

void BannerView::Load(const std::shared_ptr<State>& state) {
    state->loading = true;
    SimulatedNetwork& network = AdSimulator::Admob();
    network.Load(
        {AdFormat::Banner, state->adUnitId, state->request.Extras()},
        [state](const LoadOutcome& outcome) {
            // Cleared before the events are raised, so that a handler calling LoadAd starts a new
            // load at once.
            state->loading = false;
            if (!state->alive) {
                return;
            }
            if (outcome.creative == nullptr) {
                state->failedToLoad.Raise(LoadAdError::From(*outcome.failure, outcome.message));
                return;
            }
            BannerAdView* view = state->view.Get();
            if (view != nullptr) {
                view->SetCreative(*outcome.creative);
            }
            // A banner appears when its first ad arrives; refreshes keep what it shows.
            if (!state->everLoaded && view != nullptr) {
                view->SetVisible(true);
            }
            state->everLoaded = true;
            AdSimulator::Admob().After(AdSimulator::Admob().Behaviour().bannerRefreshSeconds,
                                       [state] {
                                           // Skips the refresh if a LoadAd call already has a load
                                           // under way; that load sets its own timer when it
                                           // succeeds.
                                           if (state->alive && !state->loading) {
                                               Load(state);
                                           }
                                       });
            state->loaded.Raise();
        });
}

void BannerView::Show() {
    if (BannerAdView* view = _state->view.Get()) {
        view->SetVisible(true);
    }
}

void BannerView::Hide() {
    if (BannerAdView* view = _state->view.Get()) {
        view->SetVisible(false);
    }
}

bool BannerView::IsVisible() const {
    const BannerAdView* view = _state->view.Get();
    return view != nullptr && view->IsVisible();
}

}  // namespace sdk::admob
