#pragma once
// Plays every top-level tween and sequence once per frame, in creation order. A tween created
// during a tick first plays on the next one; killing or creating tweens inside callbacks is safe.
// The frame loop calls Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()) after Update.
// Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenNode;

class TweenManager {
public:
    static TweenManager& Instance();

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // Drops what is left without running callbacks: at exit their targets may be gone.
    ~TweenManager();

    void Add(std::shared_ptr<TweenNode> node);
    void Tick(float scaledDeltaSeconds, float unscaledDeltaSeconds);
    // Kills every top-level tween, running its kill callbacks (and completion when asked). The
    // next tick forgets them.
    void KillAll(Complete complete = Complete::No);
    // Top-level tweens and sequences not yet killed.
    std::size_t ActiveCount() const;

private:
    // Forgets dead and nested nodes; dead ones drop their user functions here, outside any call.
    void Compact();

    std::vector<std::shared_ptr<TweenNode>> _nodes;
    bool _ticking = false;
};

}  // namespace engine
