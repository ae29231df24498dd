/*
 * Keeps two queues, views waiting for an ad and loaded ads waiting for a view, and matches them
 * front to front whenever either side gains an entry. Each request builds its own loader, whose
 * events are queued to the main thread before they touch the queues. A matched pair leaves both
 * queues and is remembered in a map keyed by the loader, which is how a later click finds its
 * view. The click sends that view back to the queue and requests more ads, so the cycle starts
 * again.
 */
#include "ads/admob/NativeAdController.h"

#include <stdexcept>
#include <string>

#include "ads/AdLoadFailureLog.h"
#include "ads/AdmobController.h"
#include "ads/sdk/admob/MobileAdsEventExecutor.h"
#include "app/framework/NativeComponentsContainer.h"
#include "engine/core/MainThread.h"

namespace catalogue::AD::Admob {
namespace {

// The queues and the views belong to the main thread; a report handled on the SDK's thread would
// race with them unseen, so debug builds refuse it loudly.
void RequireMainThread([[maybe_unused]] const char* handler) {
#ifndef NDEBUG
    if (!engine::MainThread::IsCurrent()) {
        throw std::logic_error(std::string("native ad ") + handler +
                               " handled off the main thread");
    }
#endif
}

}  // namespace

// The closing call can only use an ad left over from earlier requests, since the results of these
// two loads are delivered in a later update. Two loads for one view leave a spare ad when both
// succeed.
void NativeAdController::RegisterNewNative(NativeComponentsContainer& nativeToRegister) {
    _freeNativeComponentsContainers.emplace_back(&nativeToRegister);
    LoadAd();
    LoadAd();
    RegisterNativeAdIfLoaded();
}

// A count of zero or less requests nothing.
void NativeAdController::LoadAd(int count) {
    for (int i = 0; i < count; ++i) {
        LoadAd();
    }
}

void NativeAdController::LoadAd() {
    sdk::admob::AdLoader loader =
        sdk::admob::AdLoader::Builder(_admobController.Keys.NativeAdId).ForNativeAd().Build();
    // The SDK raises these on its own thread: each only hands its event to the main thread.
    loader.OnNativeAdLoaded().Subscribe(
        [this, self = _self](sdk::admob::AdLoader sender, sdk::admob::NativeAdEventArgs e) {
            // The watch is tested inside the queued step, not when the event is raised, because
            // the controller may be destroyed between the two. The copied watch outlives it, so
            // nothing is reached through a dangling `this`.
            sdk::admob::MobileAdsEventExecutor::ExecuteInUpdate([this, self, sender, e] {
                if (self.IsAlive()) {
                    OnNativeAdLoaded(sender, e);
                }
            });
        });
    loader.OnNativeAdClicked().Subscribe([this, self = _self](sdk::admob::AdLoader sender) {
        sdk::admob::MobileAdsEventExecutor::ExecuteInUpdate([this, self, sender] {
            if (self.IsAlive()) {
                OnNativeAdClicked(sender);
            }
        });
    });
    loader.OnAdFailedToLoad().Subscribe(
        [this, self = _self](sdk::admob::AdLoader sender, sdk::admob::LoadAdError e) {
            sdk::admob::MobileAdsEventExecutor::ExecuteInUpdate([this, self, sender, e] {
                if (self.IsAlive()) {
                    OnNativeAdFailedToLoad(sender, e);
                }
            });
        });
    // Requested only after the three handlers are attached, since the outcome may arrive on
    // another thread at once.
    loader.LoadAd(_admobController.GetBuildedRequest());
}

void NativeAdController::RegisterNativeAdIfLoaded() {
    // Views that went with their scene are passed over.
    while (!_freeNativeComponentsContainers.empty() &&
           _freeNativeComponentsContainers.front().Get() == nullptr) {
        _freeNativeComponentsContainers.pop_front();
    }
    // When one side is missing nothing is popped, so the other keeps its place in its queue.
    if (_freeNativeComponentsContainers.empty() || _freeNativeAdsLinks.empty()) {
        return;
    }
    engine::WeakRef<NativeComponentsContainer> view = _freeNativeComponentsContainers.front();
    _freeNativeComponentsContainers.pop_front();
    // Copied before the pop, which destroys the queue's own element.
    const LoadedNativeLinks links = _freeNativeAdsLinks.front();
    _freeNativeAdsLinks.pop_front();
    // The click event carries only the loader, so this entry is the one way back from a tapped ad
    // to its view.
    _usedNativeComponentsContainer.insert_or_assign(links.AdLoader, view);
    // The view is held weakly and looked up again when the step runs, as its scene may be unloaded
    // by then.
    sdk::admob::MobileAdsEventExecutor::ExecuteInUpdate([view, ad = links.NativeAd] {
        if (NativeComponentsContainer* shown = view.Get()) {
            shown->RegisterNativeAd(ad);
        }
    });
}

void NativeAdController::OnNativeAdLoaded(const sdk::admob::AdLoader& sender,
                                          const sdk::admob::NativeAdEventArgs& e) {
    RequireMainThread("loaded report");
    // One arriving ad fills at most one view; with no view waiting it stays queued for the next to
    // register.
    _freeNativeAdsLinks.emplace_back(sender, e.nativeAd);
    RegisterNativeAdIfLoaded();
}

void NativeAdController::OnNativeAdClicked(const sdk::admob::AdLoader& sender) {
    RequireMainThread("click report");
    const auto used = _usedNativeComponentsContainer.find(sender);
    // A second click on the same ad ends here, because the first one erased the entry.
    if (used == _usedNativeComponentsContainer.end()) {
        return;
    }
    const engine::WeakRef<NativeComponentsContainer> view = used->second;
    _usedNativeComponentsContainer.erase(used);
    NativeComponentsContainer* tapped = view.Get();
    if (tapped == nullptr) {
        return;
    }
    // Queued before the loads are counted, so the tapped view is included: with two others already
    // waiting, three ads are requested.
    _freeNativeComponentsContainers.push_back(view);
    tapped->UnregisterNativeAd();
    LoadAd(static_cast<int>(_freeNativeComponentsContainers.size()));
    // A spare ad can be paired at once, but it goes to the view at the front, which need not be
    // the tapped one.
    RegisterNativeAdIfLoaded();
}

void NativeAdController::OnNativeAdFailedToLoad(const sdk::admob::AdLoader& /*sender*/,
                                                const sdk::admob::LoadAdError& e) {
    RequireMainThread("failed-to-load report");
    LogAdLoadFailure("nativeAd loadAdError Message is ", e);
}

}  // namespace catalogue::AD::Admob
