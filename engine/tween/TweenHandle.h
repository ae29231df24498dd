#pragma once
// The caller's view of one tween or sequence. Holding a handle never keeps a tween playing: once
// the tween dies the handle keeps only its final state (its target, getters and callbacks are
// released). A default handle refers to nothing and reads as inactive. Main thread only.

#include <functional>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenNode;

class TweenHandle {
public:
    TweenHandle() = default;

    // Created and not yet killed (completion kills it).
    bool IsActive() const;
    // Active and not paused; a tween counts as playing from its creation, before its first tick.
    bool IsPlaying() const;
    // Reached its end.
    bool IsComplete() const;
    // One loop, without the delay.
    float Duration() const;

    // OnKill runs exactly once whichever way a tween dies. Killing a tween that is inside a
    // sequence is refused with a warning: it dies with its sequence.
    void Kill(Complete complete = Complete::No);
    void Pause();
    void Play();

protected:
    explicit TweenHandle(std::shared_ptr<TweenNode> node) : _node(std::move(node)) {}

    void ApplyDelay(float seconds);
    void ApplyLoops(int count, LoopType type);
    void ApplyClock(TweenClock clock);
    void ApplyLink(LifetimeWatch watch);
    void ApplyOnStart(std::function<void()> callback);
    void ApplyOnUpdate(std::function<void()> callback);
    void ApplyOnComplete(std::function<void()> callback);
    void ApplyOnKill(std::function<void()> callback);

    std::shared_ptr<TweenNode> _node;

private:
    friend class Sequence;
};

}  // namespace engine
