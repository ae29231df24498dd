/*
 * Runs one node's timeline: Advance uses up the delay and passes frame time to MoveTo, which
 * sequences call directly for their children. MoveTo handles the first start, splits the move into
 * loop passes for the derived RenderSpan, then fires the update and completion callbacks. A
 * top-level node that completes dies in the same Advance, so OnComplete comes before OnKill. User
 * code may kill the node along the way, so _dead is read again before going on.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/UnhandledExceptions.h"

namespace engine {
namespace {

// A frame step that would cross more loop passes than this skips the passes in between instead
// of rendering each (only a nearly zero loop duration gets there).
constexpr double MaxPassesPerMove = 64.0;
// Frame times are floats: a play head this close to the end has reached it.
constexpr double EndTolerance = 1e-6;

}  // namespace

void TweenNode::SetDelay(float seconds) {
    if (IsLocked()) {
        Log::Warning(
            "Tween: the delay cannot change once the tween has started or joined a sequence");
        return;
    }
    _delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void TweenNode::SetLoops(int count, LoopType type) {
    if (IsLocked()) {
        Log::Warning("Tween: loops cannot change once the tween has started or joined a sequence");
        return;
    }
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

void TweenNode::SetLink(LifetimeWatch watch) {
    _link = std::move(watch);
    // Kept apart from the watch so that a node with no link is not taken for one whose owner died.
    _linked = true;
}

double TweenNode::FullDuration() const {
    const double loop = DurationOfOneLoop();
    if (loop <= 0.0) {
        return 0.0;
    }
    if (LoopsForever()) {
        return std::numeric_limits<double>::infinity();
    }
    return loop * std::max(_loops, 1);
}

void TweenNode::Advance(float deltaSeconds) {
    if (_dead || _paused || _parent) {
        return;
    }
    if (!LinkAlive()) {
        Die();
        return;
    }
    float step = std::isfinite(deltaSeconds) && deltaSeconds > 0.0f ? deltaSeconds : 0.0f;
    if (_delayElapsed < _delay) {
        _delayElapsed += step;
        if (_delayElapsed < _delay) {
            return;
        }
        // Only the time past the delay is played: with a 0.12 s delay and 0.1 elapsed, a 0.05 step
        // moves the node by 0.03.
        step = _delayElapsed - _delay;
    }
    MoveTo(_position + step);
    if (!_dead && _completed) {
        Die();
    }
}

void TweenNode::Kill(Complete complete) {
    if (_dead) {
        return;
    }
    if (_parent) {
        Log::Warning(
            "Tween: a tween inside a sequence is killed with its sequence, not on its own");
        return;
    }
    if (complete == Complete::Yes && LinkAlive()) {
        Finish();
    }
    Die();
}

void TweenNode::Finish() {
    _delayElapsed = _delay;
    if (!LoopsForever()) {
        MoveTo(FullDuration());
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    MoveTo(DurationOfOneLoop() * static_cast<double>(_loopIndex + 1));
    // With an infinite full duration MoveTo does not mark completion. The check skips an endless
    // tween of zero length, which MoveTo did complete.
    if (!_dead && !_completed) {
        _completed = true;
        Invoke(_onComplete);
    }
}

void TweenNode::AttachTo(const TweenNode& parent) {
    _parent = &parent;
    if (_loops < 0) {
        Log::Warning("Tween: endless loops inside a sequence play once");
    }
}

float TweenNode::TakeDelay() {
    const float delay = _delay;
    _delay = 0.0f;
    return delay;
}

void TweenNode::MoveTo(double target) {
    if (_dead) {
        return;
    }
    if (!LinkAlive()) {
        Die();
        return;
    }
    const double full = FullDuration();
    target = target > 0.0 ? std::min(target, full) : 0.0;
    // With a full length of 1, a target of 0.9999995 becomes exactly 1, so completion does not
    // slip to another frame.
    if (full - target < EndTolerance) {
        target = full;
    }
    const bool fresh = _fresh;
    const double from = _position;
    if (!fresh && target == from) {
        return;
    }
    _fresh = false;
    if (!_started) {
        _started = true;
        Begin();
        if (_dead) {
            return;
        }
        Invoke(_onStart);
        if (_dead) {
            return;
        }
    }
    // Stored before rendering, so a callback that completes this node from inside the render
    // continues from the new position.
    _position = target;
    const double loop = DurationOfOneLoop();
    if (loop <= 0.0) {
        RenderSpan(0.0, 0.0);
    } else if (target >= from) {
        RenderForward(from, target, loop);
    } else {
        RenderBackward(from, target, loop);
    }
    if (_dead) {
        return;
    }
    Invoke(_onUpdate);
    if (_dead) {
        return;
    }
    // Fires on arrival at the end, not while resting there; fresh covers zero-length nodes, whose
    // from already equals full.
    if (target >= full && (from < full || fresh)) {
        _completed = true;
        Invoke(_onComplete);
    }
}

// Steps through the loop passes between two positions: with three 1 s loops, 0.8 to 2.3 renders
// 0.8 to 1, 0 to 1 and 0 to 0.3. _loopIndex is stored because a position on a boundary can belong
// to either pass.
void TweenNode::RenderForward(double from, double to, double loop) {
    const std::int64_t last = LoopsForever() ? std::numeric_limits<std::int64_t>::max()
                                             : static_cast<std::int64_t>(std::max(_loops, 1)) - 1;
    const Replay replay = _loopType == LoopType::Restart ? Replay::Rewind : Replay::KeepPosition;
    double position = from;
    const double targetPass = std::floor(to / loop);
    if (targetPass - static_cast<double>(_loopIndex) > MaxPassesPerMove) {
        // Resumes one pass before the target's, so the loop below still renders a whole pass: an
        // endless tween with 1 s loops going from 0 to 100.5 continues at 99.
        _loopIndex = std::min(static_cast<std::int64_t>(targetPass) - 1, last);
        position = loop * static_cast<double>(_loopIndex);
        OnReplay(replay);
    }
    while (true) {
        const double start = loop * static_cast<double>(_loopIndex);
        // start + loop may round differently from the full duration, so the last pass takes the
        // exact end that MoveTo clamps to.
        const double end = _loopIndex == last ? FullDuration() : start + loop;
        RenderPass(_loopIndex, position - start, std::min(to, end) - start, loop);
        if (_dead || to <= end || _loopIndex == last) {
            return;
        }
        ++_loopIndex;
        position = end;
        // A yoyo plays its odd passes backwards; only a forward pass fires callbacks again.
        if (_loopType == LoopType::Restart || _loopIndex % 2 == 0) {
            OnReplay(replay);
        }
    }
}

void TweenNode::RenderBackward(double from, double to, double loop) {
    double position = from;
    while (true) {
        const double start = loop * static_cast<double>(_loopIndex);
        RenderPass(_loopIndex, position - start, std::max(to, start) - start, loop);
        if (_dead || to >= start || _loopIndex == 0) {
            return;
        }
        --_loopIndex;
        position = start;
    }
}

void TweenNode::RenderPass(std::int64_t index, double from, double to, double loop) {
    // An odd yoyo pass is mirrored: in a 2 s loop, 0 to 0.5 becomes 2 to 1.5, which RenderSpan
    // sees as playing back.
    if (_loopType == LoopType::Yoyo && index % 2 == 1) {
        from = loop - from;
        to = loop - to;
    }
    RenderSpan(std::clamp(from, 0.0, loop), std::clamp(to, 0.0, loop));
}

void TweenNode::PrepareReplay(Replay replay) {
    // _started stays set, so a replay runs neither Begin nor OnStart again and a value tween keeps
    // its first start value.
    _fresh = true;
    if (replay == Replay::Rewind) {
        _position = 0.0;
        _loopIndex = 0;
    }
    OnReplay(replay);
}

void TweenNode::Die() {
    if (_dead) {
        return;
    }
    // Set first, so a Kill made from the kill callback returns at once.
    _dead = true;
    OnDied();
    Callback onKill = std::move(_onKill);
    _onKill = nullptr;
    Invoke(onKill);
}

void TweenNode::Release() {
    _dead = true;
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
}

void TweenNode::Invoke(const Callback& callback) {
    if (!callback) {
        return;
    }
    // A copy, so a callback may replace itself while it runs.
    Callback running = callback;
    // An exception escaping here would unwind through Tick and leave _ticking set, after which
    // ticks are ignored.
    try {
        running();
    } catch (...) {
        UnhandledExceptions::ReportCurrent();
    }
}

}  // namespace engine
