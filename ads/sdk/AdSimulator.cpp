/*
 * Holds both simulated networks in one function-local static and hands out references to them.
 * Installing and uninstalling first wait for the SDK's thread to go idle, then raise the
 * generation and replace or drop the networks, so the count changes on removal as well as on
 * installation.
 */
#include "ads/sdk/AdSimulator.h"

#include <stdexcept>

#include "ads/sdk/SdkThread.h"

namespace sdk {
namespace {
struct Installed {
    unsigned generation = 0;
    std::unique_ptr<SimulatedNetwork> admob;
    std::unique_ptr<SimulatedNetwork> vendorAds;
};

Installed& Networks() {
    static Installed installed;
    return installed;
}

// Turns use before installation into an exception at the call instead of a null dereference.
SimulatedNetwork& Require(const std::unique_ptr<SimulatedNetwork>& network) {
    if (!network) {
        throw std::logic_error("no simulated ad network is installed");
    }
    return *network;
}
}  // namespace

void AdSimulator::Install(SimulatorSetup setup) {
    // Nothing of the old networks may still run on the SDK's thread.
    SdkThread::Instance().WaitIdle();
    ++Networks().generation;
    Networks().admob = std::make_unique<SimulatedNetwork>("Admob", std::move(setup.admob),
                                                          setup.fill, setup.seed, setup.creatives);
    Networks().vendorAds = std::make_unique<SimulatedNetwork>(
        "VendorAds", std::move(setup.vendorAds), setup.fill, setup.seed, setup.creatives);
}

void AdSimulator::Uninstall() {
    SdkThread::Instance().WaitIdle();
    ++Networks().generation;
    Networks().admob.reset();
    Networks().vendorAds.reset();
}

bool AdSimulator::IsInstalled() {
    // Testing one network is enough, because Install and Uninstall set or clear both together.
    return Networks().admob != nullptr;
}

unsigned AdSimulator::Generation() {
    return Networks().generation;
}

SimulatedNetwork& AdSimulator::Admob() {
    return Require(Networks().admob);
}

SimulatedNetwork& AdSimulator::VendorAds() {
    return Require(Networks().vendorAds);
}

void AdSimulator::Tick() {
    if (!IsInstalled()) {
        return;
    }
    Networks().admob->Tick();
    Networks().vendorAds->Tick();
    // Must come after both ticks: waiting earlier would let work they hand over spill into a later
    // frame.
    SdkThread::Instance().WaitIdle();
}

}  // namespace sdk
