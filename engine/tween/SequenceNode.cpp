/*
 * Plays child nodes along one timeline by turning the sequence's own position into a position for
 * each child. Insert and InsertCallback attach a child, fix its start time and keep the entries
 * sorted; TweenNode::MoveTo later reaches RenderSpan, which moves the children whose position has
 * to change. Replay, death and release are passed down to the children, since the manager no
 * longer handles them once they are attached.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A point on a sequence's timeline that runs a function each pass the play head reaches it.
class CallbackNode : public TweenNode {
public:
    explicit CallbackNode(Callback callback) : _callback(std::move(callback)) {}

    void Release() override {
        _callback = nullptr;
        TweenNode::Release();
    }

protected:
    // With no length a callback stays at position 0, so the fresh flag alone decides whether it
    // runs: once, then again after PrepareReplay.
    double DurationOfOneLoop() const override { return 0.0; }
    void RenderSpan(double, double) override { Invoke(_callback); }

private:
    Callback _callback;
};

double ValidTime(double seconds) {
    if (std::isfinite(seconds) && seconds >= 0.0) {
        return seconds;
    }
    Log::Warning("Sequence: a time must be a finite number of seconds, 0 or more; using 0");
    return 0.0;
}

}  // namespace

bool SequenceNode::CanChange() const {
    if (IsDead()) {
        Log::Warning("Sequence: cannot add to a sequence that is already dead");
        return false;
    }
    if (IsLocked()) {
        Log::Warning(
            "Sequence: cannot add to a sequence once it has started or joined another one");
        return false;
    }
    return true;
}

void SequenceNode::Insert(double atTime, std::shared_ptr<TweenNode> child) {
    if (!CanChange()) {
        return;
    }
    if (!child || child->IsDead()) {
        Log::Warning("Sequence: cannot add a tween that is empty or already dead");
        return;
    }
    if (child.get() == this || child->IsLocked()) {
        Log::Warning(
            "Sequence: a tween joins one sequence, before it starts, and never a sequence itself");
        return;
    }
    // Attaching comes before the duration is read: an endless child then counts as one loop, where
    // an unattached one would make the sequence infinitely long.
    child->AttachTo(*this);
    // A 1 s tween with a 0.2 s delay inserted at 0.5 starts at 0.7 and stretches the sequence to
    // at least 1.7.
    const double start = ValidTime(atTime) + child->TakeDelay();
    _lastInsertTime = start;
    _duration = std::max(_duration, start + child->FullDuration());
    Place(start, std::move(child));
}

void SequenceNode::InsertCallback(double atTime, Callback callback) {
    if (!CanChange()) {
        return;
    }
    auto node = std::make_shared<CallbackNode>(std::move(callback));
    node->AttachTo(*this);
    const double start = ValidTime(atTime);
    _duration = std::max(_duration, start);
    Place(start, std::move(node));
}

void SequenceNode::AppendInterval(double seconds) {
    if (CanChange()) {
        _duration += ValidTime(seconds);
    }
}

void SequenceNode::Place(double atTime, std::shared_ptr<TweenNode> child) {
    auto at = std::upper_bound(_entries.begin(), _entries.end(), atTime,
                               [](double time, const Entry& entry) { return time < entry.start; });
    _entries.insert(at, Entry{atTime, std::move(child)});
}

void SequenceNode::RenderSpan(double from, double to) {
    if (to >= from) {
        for (const Entry& entry : _entries) {
            if (entry.start > to) {
                return;
            }
            TweenNode& child = *entry.node;
            if (child.IsDead()) {
                continue;
            }
            // At 2.5 s, a child that starts at 2 and lasts 0.3 gets 0.3, its end, so a big step
            // still finishes the children it passes.
            const double target = std::clamp(to - entry.start, 0.0, child.FullDuration());
            if (child.IsFresh() || target != child.Position()) {
                child.MoveTo(target);
                if (IsDead()) {
                    return;
                }
            }
        }
        return;
    }
    // Going back, children are undone latest first, so where two drive the same value the earlier
    // one writes last. A callback's target and position are both 0 here, so it does not fire.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        TweenNode& child = *it->node;
        // Moving a child that has not started would start it, with nothing to undo.
        if (child.IsDead() || !child.HasStarted()) {
            continue;
        }
        const double target = std::clamp(to - it->start, 0.0, child.FullDuration());
        if (target != child.Position()) {
            child.MoveTo(target);
            if (IsDead()) {
                return;
            }
        }
    }
}

void SequenceNode::OnReplay(Replay replay) {
    for (const Entry& entry : _entries) {
        entry.node->PrepareReplay(replay);
    }
}

void SequenceNode::OnDied() {
    for (const Entry& entry : _entries) {
        // Die rather than Kill, since Kill refuses a nested node.
        entry.node->Die();
    }
}

void SequenceNode::Release() {
    for (const Entry& entry : _entries) {
        entry.node->Release();
    }
    _entries.clear();
    TweenNode::Release();
}

}  // namespace engine
