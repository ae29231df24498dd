#pragma once
// The simulated device's two ad networks, process-wide like the SDKs they stand behind. The app
// installs them once at start with its settings, seed and fill mode; tests install fresh ones.
// Main thread only.

#include <cstdint>
#include <memory>

#include "ads/sdk/FillMode.h"
#include "ads/sdk/NetworkBehaviour.h"
#include "ads/sdk/SimulatedNetwork.h"
#include "ads/sdk/TestCreatives.h"

namespace sdk {

struct SimulatorSetup {
    NetworkBehaviour admob;
    NetworkBehaviour vendorAds;
    FillMode fill = FillMode::Normal;
    std::uint32_t seed = 1;
    // None: one plain creative without pictures.
    std::shared_ptr<const TestCreatives> creatives;
};

class AdSimulator {
public:
    // Replaces any installed networks, dropping their pending work and the SDKs' state.
    static void Install(SimulatorSetup setup);
    static void Uninstall();
    static bool IsInstalled();
    // Counts installations, so SDK state kept elsewhere can tell it belongs to older networks.
    static unsigned Generation();

    // Throw std::logic_error while nothing is installed.
    static SimulatedNetwork& Admob();
    static SimulatedNetwork& VendorAds();

    // Once a frame (the ad screen does it): runs the networks' due work, then waits until the
    // AdMob-like SDK's own thread has handed on everything it was given, so a seed always plays
    // out in the same frames.
    static void Tick();
};

}  // namespace sdk
