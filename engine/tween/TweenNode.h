#pragma once
// The timeline shared by value tweens and sequences: delay, loops, play state and callbacks.
// A node is owned by the TweenManager while it plays on its own, or by the sequence it was added
// to. Handles (TweenHandle and its builders) are the public face; this type is the machinery
// behind them. Main thread only.
//
// Positions are in seconds on the node's own timeline (all loops, without the delay). A sequence
// drives its children by moving them to positions; a top-level node advances by frame time.
// Callbacks may create, kill or complete any tween, this one included: every step re-checks
// whether the node died, and user functions are released only by the manager between ticks.

#include <cstdint>
#include <functional>

#include "engine/core/Lifetime.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenNode {
public:
    using Callback = std::function<void()>;

    TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    // Settings. Delay and loops are fixed once the node has started or joined a sequence; a late
    // change is ignored with a warning. Loop count -1 loops forever (once inside a sequence).
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetClock(TweenClock clock) { _clock = clock; }
    // Once the watched owner dies the node is killed before it renders again.
    void SetLink(LifetimeWatch watch);
    void SetOnStart(Callback callback) { _onStart = std::move(callback); }
    void SetOnUpdate(Callback callback) { _onUpdate = std::move(callback); }
    void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
    void SetOnKill(Callback callback) { _onKill = std::move(callback); }

    TweenClock Clock() const { return _clock; }
    bool IsDead() const { return _dead; }
    bool IsComplete() const { return _completed; }
    bool IsPaused() const { return _paused; }
    bool IsNested() const { return _parent != nullptr; }
    bool HasStarted() const { return _started; }
    // Started or inside a sequence: the timeline can no longer change.
    bool IsLocked() const { return _started || _parent != nullptr; }
    double LoopDuration() const { return DurationOfOneLoop(); }
    double FullDuration() const;
    double Position() const { return _position; }
    // Not yet rendered in the current pass of its parent.
    bool IsFresh() const { return _fresh; }

    // Top-level control.
    void Advance(float deltaSeconds);
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    void Kill(Complete complete);

    // Used by sequences.
    void AttachTo(const TweenNode& parent);
    // Removes and returns the delay, which a sequence folds into the insertion time.
    float TakeDelay();
    void MoveTo(double position);
    // Prepares the node for another pass of its parent: Rewind also puts it back to its start
    // without rendering.
    enum class Replay { Rewind, KeepPosition };
    void PrepareReplay(Replay replay);
    void Die();
    // Drops user functions and children; the node is dead and never calls anything again.
    virtual void Release();

protected:
    virtual double DurationOfOneLoop() const = 0;
    // First start: a value tween reads its start value here.
    virtual void Begin() {}
    // Renders the span from..to of one loop pass, in loop-local seconds (to < from plays back).
    virtual void RenderSpan(double from, double to) = 0;
    virtual void OnReplay(Replay) {}
    virtual void OnDied() {}

    // Runs a user function; an escaping exception is reported, never propagated.
    static void Invoke(const Callback& callback);

private:
    bool LinkAlive() const { return !_linked || _link.IsAlive(); }
    bool LoopsForever() const { return _loops < 0 && _parent == nullptr; }
    void Finish();
    void RenderForward(double from, double to, double loop);
    void RenderBackward(double from, double to, double loop);
    void RenderPass(std::int64_t index, double from, double to, double loop);

    float _delay = 0.0f;
    float _delayElapsed = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    TweenClock _clock = TweenClock::Scaled;
    LifetimeWatch _link;
    bool _linked = false;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onComplete;
    Callback _onKill;

    const TweenNode* _parent = nullptr;
    double _position = 0.0;
    std::int64_t _loopIndex = 0;
    bool _fresh = true;
    bool _started = false;
    bool _completed = false;
    bool _paused = false;
    bool _dead = false;
};

}  // namespace engine
