/*
 * Plays an ad network by drawing each load's result at request time and delivering it later. Load
 * stores the drawn outcome in a timer, and Tick runs the timers that have come due. The draws
 * share one generator, so adding, dropping or reordering one shifts the results that follow.
 */
#include "ads/sdk/SimulatedNetwork.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace sdk {
namespace {
// Each network draws its own sequence from the one seed.
std::uint32_t Salted(std::uint32_t seed, const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return seed ^ hash;
}
}  // namespace

// _random is seeded from _name because the parameter has been moved from by then; this needs _name
// declared before _random.
SimulatedNetwork::SimulatedNetwork(std::string name, NetworkBehaviour behaviour, FillMode fill,
                                   std::uint32_t seed,
                                   std::shared_ptr<const TestCreatives> creatives)
    : _name(std::move(name)),
      _behaviour(std::move(behaviour)),
      _fill(fill),
      _random(Salted(seed, _name)),
      _creatives(creatives ? std::move(creatives)
                           : std::make_shared<const TestCreatives>(TestCreatives::Plain())) {}

// The result lies in [0, 1), so a rate of 0 never hits and a rate of 1 always does; a draw of
// 0x80000000 gives 8388608 / 16777216 = 0.5.
float SimulatedNetwork::Roll() {
    // 24 random bits: the same numbers with every standard library.
    return static_cast<float>(_random() >> 8) / 16777216.0f;
}

LoadOutcome SimulatedNetwork::Decide(const RecordedRequest& request) {
    LoadOutcome outcome;
    if (request.adUnitId.empty()) {
        outcome.failure = FailureKind::InvalidRequest;
        outcome.message = _behaviour.messages.invalidRequest;
        return outcome;
    }
    bool filled = false;
    switch (_fill) {
        case FillMode::Always:
            filled = true;
            break;
        case FillMode::Never:
            break;
        case FillMode::Normal:
            // The fill rate applies only to requests that pass this error roll: rates of 0.03 and
            // 0.9 fill about 0.97 * 0.9 = 87% of them.
            if (Roll() < _behaviour.networkErrorRate) {
                outcome.failure = FailureKind::NetworkError;
                outcome.message = _behaviour.messages.networkError;
                return outcome;
            }
            filled = Roll() < _behaviour.fillRate;
            break;
    }
    if (!filled) {
        outcome.failure = FailureKind::NoFill;
        outcome.message = _behaviour.messages.noFill;
        return outcome;
    }
    const auto& creatives = _creatives->creatives;
    // Points into the shared list, which this network keeps alive; the modulo needs at least one
    // creative there.
    outcome.creative = &creatives[_random() % creatives.size()];
    return outcome;
}

void SimulatedNetwork::Load(RecordedRequest request, std::function<void(const LoadOutcome&)> done) {
    LoadOutcome outcome = Decide(request);
    const float latency = _behaviour.minLoadSeconds +
                          Roll() * (_behaviour.maxLoadSeconds - _behaviour.minLoadSeconds);
    _requests.push_back(std::move(request));
    After(latency, [outcome = std::move(outcome), done = std::move(done)] { done(outcome); });
}

bool SimulatedNetwork::NextShowFails() {
    return _fill == FillMode::Normal && Roll() < _behaviour.showFailureRate;
}

bool SimulatedNetwork::NextStartFails() {
    return Roll() < _behaviour.startFailureRate;
}

void SimulatedNetwork::After(float seconds, std::function<void()> action) {
    _timers.push_back(
        {engine::Time::UnscaledTimeSinceStart() + seconds, _nextOrder++, std::move(action)});
}

void SimulatedNetwork::Tick() {
    const double now = engine::Time::UnscaledTimeSinceStart();
    // Due timers leave _timers before any of them runs, because an action may call After, which
    // appends to that list and could invalidate an iteration over it.
    std::vector<Timer> due;
    std::vector<Timer> later;
    for (Timer& timer : _timers) {
        (timer.due <= now ? due : later).push_back(std::move(timer));
    }
    _timers = std::move(later);
    // Timers due at the same moment run in the order of their After calls.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Timer& timer : due) {
        timer.action();
    }
}

}  // namespace sdk
