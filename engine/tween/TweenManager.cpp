/*
 * Keeps the list of nodes and advances the top-level ones by scaled or unscaled frame time. Nodes
 * join the list through Add; one that a sequence takes over is skipped from then on and dropped by
 * Compact at the end of a tick. Dead nodes also stay listed until then, so the list does not
 * shrink while Tick walks it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

TweenManager::~TweenManager() {
    for (const auto& node : _nodes) {
        node->Release();
    }
}

void TweenManager::Add(std::shared_ptr<TweenNode> node) {
    _nodes.push_back(std::move(node));
}

void TweenManager::Tick(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    if (_ticking) {
        Log::Warning("TweenManager: Tick called from inside a tween callback; ignored");
        return;
    }
    _ticking = true;
    // Nodes added by callbacks go to the end and wait for the next tick.
    const std::size_t count = _nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied because a callback's Add can reallocate the vector, which would invalidate a
        // reference into it.
        std::shared_ptr<TweenNode> node = _nodes[i];
        if (!node->IsDead() && !node->IsNested()) {
            node->Advance(node->Clock() == TweenClock::Scaled ? scaledDeltaSeconds
                                                              : unscaledDeltaSeconds);
        }
    }
    _ticking = false;
    Compact();
}

void TweenManager::KillAll(Complete complete) {
    // Tweens created by kill callbacks fall past this count and survive.
    const std::size_t count = _nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> node = _nodes[i];
        if (!node->IsNested()) {
            node->Kill(complete);
        }
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_nodes.begin(), _nodes.end(),
                      [](const auto& node) { return !node->IsDead() && !node->IsNested(); }));
}

void TweenManager::Compact() {
    std::erase_if(_nodes, [](const std::shared_ptr<TweenNode>& node) {
        if (node->IsDead() && !node->IsNested()) {
            node->Release();
            return true;
        }
        // A nested node is dropped without a release, since its sequence owns it and releases it.
        return node->IsNested();
    });
}

}  // namespace engine
