/*
 * Moves the simulated network from not started through starting to started, using the network's
 * own delayed call.
 */
#include "ads/sdk/admob/MobileAds.h"

#include "ads/sdk/AdSimulator.h"

namespace sdk::admob {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    SimulatedNetwork& network = AdSimulator::Admob();
    if (network.startState != StartState::NotStarted) {
        return;
    }
    // Set before the delay, so a second call returns early and its callback is dropped.
    network.startState = StartState::Starting;
    network.After(network.Behaviour().startSeconds, [onComplete = std::move(onComplete)] {
        AdSimulator::Admob().startState = StartState::Started;
        if (onComplete) {
            onComplete(InitializationStatus{});
        }
    });
}

bool MobileAds::IsInitialized() {
    // The installed check comes first, so Admob() is not asked without networks.
    return AdSimulator::IsInstalled() && AdSimulator::Admob().startState == StartState::Started;
}

}  // namespace sdk::admob
