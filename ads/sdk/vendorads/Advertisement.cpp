/*
 * Runs placements and one banner against a simulated network and keeps their progress in one
 * static state. Initialize must complete before Load is accepted, and a full-screen placement must
 * be loaded before Show presents it on the current screen. A successful show uses up the loaded
 * ad. The banner instead keeps its view and reloads itself after each success. Listener calls are
 * queued on the network, so they come after the call that caused them has returned.
 */
#include "ads/sdk/vendorads/Advertisement.h"

#include <map>
#include <set>

#include "ads/sdk/AdScreen.h"
#include "ads/sdk/AdSimulator.h"
#include "ads/sdk/BannerAdView.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace sdk::vendorads {
namespace {

struct BannerState {
    BannerPosition position = BannerPosition::BottomCenter;
    bool loading = false;
    bool hasAd = false;
    // Weak because the view belongs to the scene and can go with it; check it at each use.
    engine::WeakRef<BannerAdView> view;
};

// The SDK's state for the networks installed now; fresh networks start from scratch.
struct SdkState {
    unsigned generation = 0;
    bool initialized = false;
    // Ads ready to show, at most one for each placement; a newer load replaces the entry.
    std::map<std::string, TestCreative> loaded;
    std::set<std::string> loading;
    // Covers ads presented by this SDK only; the screen itself refuses when another ad is up.
    bool showing = false;
    BannerState banner;
};

SdkState& State() {
    static SdkState state;
    const unsigned generation = AdSimulator::Generation();
    // With a stored generation of 1 and a current one of 2, everything is reset: start flag,
    // loaded ads and banner. Since this happens on access, read the state through this function
    // and don't keep a reference across callbacks.
    if (state.generation != generation) {
        state = SdkState{};
        // Must follow the reset, which puts the generation back to 0; otherwise the next call
        // could wipe the state again.
        state.generation = generation;
    }
    return state;
}

SimulatedNetwork& Network() {
    return AdSimulator::VendorAds();
}

// Runs at the next tick, like every SDK callback.
void Later(std::function<void()> action) {
    Network().After(0.0f, std::move(action));
}

LoadError ToLoadError(FailureKind kind) {
    switch (kind) {
        case FailureKind::NoFill:
            return LoadError::NoFill;
        case FailureKind::NetworkError:
            // LoadError has no network value, so a network failure is reported as a timeout.
            return LoadError::Timeout;
        case FailureKind::InvalidRequest:
            return LoadError::InvalidArgument;
    }
    return LoadError::Unknown;
}

std::map<std::string, std::string> MetadataAsExtras() {
    // Returns a copy, so a request carries the metadata as it was when the load began.
    return Network().metadata;
}

}  // namespace

std::string_view InitializationErrorName(InitializationError error) {
    switch (error) {
        case InitializationError::Unknown:
            return "UNKNOWN";
        case InitializationError::InternalError:
            return "INTERNAL_ERROR";
        case InitializationError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case InitializationError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
    }
    return "UNKNOWN";
}

void Advertisement::SetMetaData(const MetaData& metaData) {
    for (const auto& [key, value] : metaData.Values()) {
        // Category "gdpr" with key "consent" is stored as "gdpr.consent". Setting the same pair
        // again overwrites it, and other categories are left alone.
        Network().metadata[metaData.Category() + "." + key] = value;
    }
}

void Advertisement::Initialize(const std::string& gameId, bool testMode,
                               IVendorAdsInitializationListener* listener) {
    SimulatedNetwork& network = Network();
    if (network.startState != StartState::NotStarted) {
        return;
    }
    // The state never returns to NotStarted here, so later calls are ignored without telling their
    // listener, even after a failed start.
    network.startState = StartState::Starting;
    network.startedWithId = gameId;
    network.startedInTestMode = testMode;
    // Decided now, not when the delay ends, so the outcome belongs to this call.
    const bool fails = network.NextStartFails();
    network.After(network.Behaviour().startSeconds, [gameId, fails, listener] {
        SimulatedNetwork& started = Network();
        // An empty id takes precedence: it gives InvalidArgument even when the network was also
        // due to fail.
        if (gameId.empty() || fails) {
            started.startState = StartState::Failed;
            if (listener != nullptr) {
                listener->OnInitializationFailed(
                    gameId.empty() ? InitializationError::InvalidArgument
                                   : InitializationError::InternalError,
                    gameId.empty() ? "the game id is empty"
                                   : started.Behaviour().messages.startFailed);
            }
            return;
        }
        started.startState = StartState::Started;
        State().initialized = true;
        if (listener != nullptr) {
            listener->OnInitializationComplete();
        }
    });
}

bool Advertisement::IsInitialized() {
    return AdSimulator::IsInstalled() && State().initialized;
}

void Advertisement::Load(const std::string& placementId, IVendorAdsLoadListener* listener) {
    if (!IsInitialized()) {
        Later([placementId, listener] {
            listener->OnAdsFailedToLoad(placementId, LoadError::InitializeFailed,
                                        "the SDK is not initialised");
        });
        return;
    }
    const auto& placements = Network().Behaviour().placements;
    const auto placement = placements.find(placementId);
    // Banner placements have their own Load, so here they are refused like unknown ones.
    if (placement == placements.end() || placement->second == PlacementKind::Banner) {
        Later([placementId, listener] {
            listener->OnAdsFailedToLoad(placementId, LoadError::InvalidArgument,
                                        "no full-screen placement '" + placementId + "'");
        });
        return;
    }
    // The insert reports false when this placement is already loading; the repeated call is
    // dropped and its listener hears nothing. Other placements can load at the same time.
    if (!State().loading.insert(placementId).second) {
        return;
    }
    const AdFormat format =
        placement->second == PlacementKind::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    Network().Load({format, placementId, MetadataAsExtras()},
                   [placementId, listener](const LoadOutcome& outcome) {
                       SdkState& state = State();
                       // Erased before the listener is called, so the listener can start another
                       // load of this placement at once.
                       state.loading.erase(placementId);
                       if (outcome.creative == nullptr) {
                           // A failed reload also discards an ad that was ready from an earlier
                           // load.
                           state.loaded.erase(placementId);
                           listener->OnAdsFailedToLoad(placementId, ToLoadError(*outcome.failure),
                                                       outcome.message);
                           return;
                       }
                       state.loaded[placementId] = *outcome.creative;
                       listener->OnAdsAdLoaded(placementId);
                   });
}

void Advertisement::Show(const std::string& placementId, IVendorAdsShowListener* listener) {
    // Every refusal below goes through this helper, so the listener is never called from inside
    // Show. The captures are copies because the call outlives this function.
    const auto fail = [placementId, listener](ShowError error, std::string message) {
        Later([placementId, listener, error, message] {
            listener->OnShowFailure(placementId, error, message);
        });
    };
    if (!IsInitialized()) {
        fail(ShowError::NotInitialized, "the SDK is not initialised");
        return;
    }
    SdkState& state = State();
    const auto loaded = state.loaded.find(placementId);
    // Tested before readiness, so during a running ad even a placement that was never loaded
    // reports AlreadyShowing.
    if (state.showing) {
        fail(ShowError::AlreadyShowing, "an ad is already showing");
        return;
    }
    if (loaded == state.loaded.end()) {
        fail(ShowError::NotReady, "placement '" + placementId + "' is not ready");
        return;
    }
    // Asked only once the ad is ready. This and the later refusals leave the ad in the loaded map,
    // so Show can be tried again without a new load.
    if (Network().NextShowFails()) {
        fail(ShowError::VideoPlayerError, Network().Behaviour().messages.showFailed);
        return;
    }
    AdScreen* screen = AdScreen::Current();
    if (screen == nullptr) {
        fail(ShowError::InternalError, "there is no screen to show the ad on");
        return;
    }
    const bool rewarded =
        Network().Behaviour().placements.at(placementId) == PlacementKind::Rewarded;
    FullScreenAd ad;
    ad.kind = rewarded ? FullScreenKind::Rewarded : FullScreenKind::Interstitial;
    ad.creative = loaded->second;
    ad.label = Network().Creatives().label;
    ad.closeDelaySeconds = Network().Behaviour().interstitialCloseDelaySeconds;
    ad.rewardSeconds = Network().Behaviour().rewardedSeconds;
    // The screen's callbacks don't come through the network's queue, so they compare this number
    // to stay quiet once new networks are installed.
    const unsigned generation = AdSimulator::Generation();
    ad.onClicked = [placementId, listener, generation] {
        if (AdSimulator::Generation() == generation) {
            Later([placementId, listener] { listener->OnShowClick(placementId); });
        }
    };
    ad.onClosed = [placementId, listener, rewarded, generation](bool completed) {
        if (AdSimulator::Generation() != generation) {
            return;
        }
        // Cleared at once while the listener waits for the next tick, so OnShowComplete may start
        // another show.
        State().showing = false;
        // Only a rewarded ad can be skipped: rewarded with completed false gives Skipped, an
        // interstitial with false gives Completed.
        const ShowCompletionState completion =
            rewarded && !completed ? ShowCompletionState::Skipped : ShowCompletionState::Completed;
        Later([placementId, listener, completion] {
            listener->OnShowComplete(placementId, completion);
        });
    };
    if (!screen->Present(std::move(ad))) {
        fail(ShowError::AlreadyShowing, "another full-screen ad is on screen");
        return;
    }
    // Done only after the screen has accepted the ad. Erasing the entry means the placement needs
    // a new load before its next show.
    state.showing = true;
    state.loaded.erase(loaded);
    Later([placementId, listener] { listener->OnShowStart(placementId); });
}

void Advertisement::Banner::SetPosition(BannerPosition position) {
    State().banner.position = position;
}

void Advertisement::Banner::Load(const std::string& placementId, BannerLoadOptions options) {
    if (!IsInitialized()) {
        Later([options] {
            if (options.errorCallback) {
                options.errorCallback("the SDK is not initialised");
            }
        });
        return;
    }
    BannerState& banner = State().banner;
    // One flag serves the one banner, so a load for any placement is dropped while another runs,
    // along with its callbacks.
    if (banner.loading) {
        return;
    }
    banner.loading = true;
    const unsigned generation = AdSimulator::Generation();
    Network().Load({AdFormat::Banner, placementId, MetadataAsExtras()},
                   [placementId, options, generation](const LoadOutcome& outcome) {
                       BannerState& loadedBanner = State().banner;
                       // Cleared on both outcomes and before the callbacks, or no later banner
                       // load could start.
                       loadedBanner.loading = false;
                       if (outcome.creative == nullptr) {
                           if (options.errorCallback) {
                               options.errorCallback(outcome.message);
                           }
                           return;
                       }
                       // The view is created on first success and again after it was destroyed;
                       // otherwise a refresh only swaps the creative. With no current screen it
                       // stays empty, and a later load tries again.
                       if (!loadedBanner.view) {
                           if (AdScreen* screen = AdScreen::Current()) {
                               loadedBanner.view =
                                   &screen->CreateBanner(Network().Creatives().label);
                           }
                       }
                       if (BannerAdView* view = loadedBanner.view.Get()) {
                           view->SetCreative(*outcome.creative);
                       }
                       loadedBanner.hasAd = true;
                       // Each success schedules the next load with the same options, which is why
                       // the loaded callback repeats. A failure schedules nothing.
                       Network().After(Network().Behaviour().bannerRefreshSeconds,
                                       [placementId, options, generation] {
                                           if (AdSimulator::Generation() == generation) {
                                               Banner::Load(placementId, options);
                                           }
                                       });
                       // Called last, so the callback can already show or hide the new banner.
                       if (options.loadCallback) {
                           options.loadCallback();
                       }
                   });
}

void Advertisement::Banner::Show(const std::string&) {
    BannerState& banner = State().banner;
    // The placement is ignored since there is one banner. Before an ad has arrived, or without a
    // view, the call does nothing and isn't remembered.
    if (BannerAdView* view = banner.view.Get(); view != nullptr && banner.hasAd) {
        view->SetVisible(true);
    }
}

void Advertisement::Banner::Hide(bool destroy) {
    BannerState& banner = State().banner;
    if (BannerAdView* view = banner.view.Get()) {
        // Destroying drops the ad too, so Show needs another load; plain hiding keeps both view
        // and ad. Neither cancels a scheduled refresh.
        if (destroy) {
            view->GetScene().Destroy(view->Object());
            banner.hasAd = false;
        } else {
            view->SetVisible(false);
        }
    }
}

bool Advertisement::Banner::IsVisible() {
    const BannerAdView* view = State().banner.view.Get();
    return view != nullptr && view->IsVisible();
}

}  // namespace sdk::vendorads
