#pragma once
// Chainable settings shared by Tween and Sequence; each returns the builder it was called on, so
// `Tween::Float(...).SetDelay(0.1f).OnComplete(...)` reads as one statement.

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

template <class Self>
class TweenOptions : public TweenHandle {
public:
    // Delay and loops only take effect before the tween starts or joins a sequence.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    // count -1 loops forever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return Me();
    }
    Self& SetUpdate(TweenClock clock) {
        ApplyClock(clock);
        return Me();
    }
    // Kills the tween, before it renders again, once the watched owner is gone.
    Self& SetLink(LifetimeWatch owner) {
        ApplyLink(std::move(owner));
        return Me();
    }
    Self& OnStart(std::function<void()> callback) {
        ApplyOnStart(std::move(callback));
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback) {
        ApplyOnUpdate(std::move(callback));
        return Me();
    }
    Self& OnComplete(std::function<void()> callback) {
        ApplyOnComplete(std::move(callback));
        return Me();
    }
    Self& OnKill(std::function<void()> callback) {
        ApplyOnKill(std::move(callback));
        return Me();
    }

protected:
    TweenOptions() = default;
    using TweenHandle::TweenHandle;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace engine
