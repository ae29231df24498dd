#pragma once
// One simulated ad network: decides how each load ends (filled with a test creative, no fill, a
// network error, an invalid request) from its behaviour settings, the fill mode and a seeded
// random sequence, and runs the delayed work of its SDK on the engine's unscaled clock. Outcomes
// are drawn when a request is made, so a run depends only on the seed and the order of requests.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ads/sdk/FillMode.h"
#include "ads/sdk/NetworkBehaviour.h"
#include "ads/sdk/TestCreatives.h"

namespace sdk {

enum class AdFormat { Banner, Interstitial, Rewarded, Native };

enum class FailureKind { NoFill, NetworkError, InvalidRequest };

enum class StartState { NotStarted, Starting, Started, Failed };

struct RecordedRequest {
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    std::map<std::string, std::string> extras;
};

struct LoadOutcome {
    // Set when the load failed; otherwise `creative` is the ad that was served.
    std::optional<FailureKind> failure;
    std::string message;
    const TestCreative* creative = nullptr;
};

class SimulatedNetwork {
public:
    SimulatedNetwork(std::string name, NetworkBehaviour behaviour, FillMode fill,
                     std::uint32_t seed, std::shared_ptr<const TestCreatives> creatives);
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    const std::string& Name() const { return _name; }
    const NetworkBehaviour& Behaviour() const { return _behaviour; }
    const TestCreatives& Creatives() const { return *_creatives; }
    // Switches fill for the requests from now on (tests that need a network to start or stop
    // filling).
    void SetFill(FillMode fill) { _fill = fill; }

    // Records the request, draws its outcome and runs `done` once the load's latency has passed.
    void Load(RecordedRequest request, std::function<void(const LoadOutcome&)> done);
    // Draws whether the next show of a loaded ad fails.
    bool NextShowFails();
    // Draws whether the network's start fails.
    bool NextStartFails();

    // Runs `action` in the first Tick at least `seconds` of unscaled time from now.
    void After(float seconds, std::function<void()> action);
    // Runs the work that is due, oldest first; work added meanwhile waits for the next Tick.
    void Tick();

    const std::vector<RecordedRequest>& Requests() const { return _requests; }
    std::size_t PendingCount() const { return _timers.size(); }

    // The SDK's own state, kept here so that installing fresh networks starts from scratch.
    StartState startState = StartState::NotStarted;
    // What the app passed when it started the network.
    std::string startedWithId;
    bool startedInTestMode = false;
    // Key/value entries the app handed to the SDK (consent metadata), by "category.key".
    std::map<std::string, std::string> metadata;

private:
    struct Timer {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };

    float Roll();
    LoadOutcome Decide(const RecordedRequest& request);

    std::string _name;
    NetworkBehaviour _behaviour;
    FillMode _fill;
    std::mt19937 _random;
    std::shared_ptr<const TestCreatives> _creatives;
    std::vector<RecordedRequest> _requests;
    std::vector<Timer> _timers;
    std::uint64_t _nextOrder = 0;
};

}  // namespace sdk
