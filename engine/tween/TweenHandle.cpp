/*
 * Passes calls on to the shared TweenNode and does nothing, or reports false or 0, when the handle
 * is empty. The Apply methods hand settings over unchecked; the node decides whether a late delay
 * or loop change is still accepted. The handle keeps its node after a kill, so the final state can
 * still be read.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenNode.h"

namespace engine {

bool TweenHandle::IsActive() const {
    return _node && !_node->IsDead();
}

bool TweenHandle::IsPlaying() const {
    return IsActive() && !_node->IsPaused();
}

bool TweenHandle::IsComplete() const {
    // Death is not tested here: completion kills a top-level tween, and this has to stay true
    // afterwards.
    return _node && _node->IsComplete();
}

float TweenHandle::Duration() const {
    // For a sequence this grows as children and intervals are added.
    return _node ? static_cast<float>(_node->LoopDuration()) : 0.0f;
}

void TweenHandle::Kill(Complete complete) {
    if (_node) {
        _node->Kill(complete);
    }
}

void TweenHandle::Pause() {
    if (_node) {
        _node->Pause();
    }
}

void TweenHandle::Play() {
    if (_node) {
        _node->Play();
    }
}

void TweenHandle::ApplyDelay(float seconds) {
    if (_node) {
        _node->SetDelay(seconds);
    }
}

void TweenHandle::ApplyLoops(int count, LoopType type) {
    if (_node) {
        _node->SetLoops(count, type);
    }
}

void TweenHandle::ApplyClock(TweenClock clock) {
    if (_node) {
        _node->SetClock(clock);
    }
}

void TweenHandle::ApplyLink(LifetimeWatch watch) {
    if (_node) {
        _node->SetLink(std::move(watch));
    }
}

void TweenHandle::ApplyOnStart(std::function<void()> callback) {
    if (_node) {
        _node->SetOnStart(std::move(callback));
    }
}

void TweenHandle::ApplyOnUpdate(std::function<void()> callback) {
    if (_node) {
        _node->SetOnUpdate(std::move(callback));
    }
}

void TweenHandle::ApplyOnComplete(std::function<void()> callback) {
    if (_node) {
        _node->SetOnComplete(std::move(callback));
    }
}

void TweenHandle::ApplyOnKill(std::function<void()> callback) {
    if (_node) {
        _node->SetOnKill(std::move(callback));
    }
}

}  // namespace engine
