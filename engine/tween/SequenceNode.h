#pragma once
// A timeline of child tweens and callbacks placed at times. Its duration is the latest end of
// anything placed in it (intervals included). Children are owned by the sequence, play only
// through it and die with it. Main thread only.

#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class SequenceNode : public TweenNode {
public:
    // Places a child at a time (its own delay is added); refused with a warning when this
    // sequence is locked, or the child is dead, started, already in a sequence or this sequence.
    void Insert(double atTime, std::shared_ptr<TweenNode> child);
    void InsertCallback(double atTime, Callback callback);
    // Where Append places the next child, and where Join does.
    double EndTime() const { return _duration; }
    double LastInsertTime() const { return _lastInsertTime; }
    void AppendInterval(double seconds);

    void Release() override;

protected:
    double DurationOfOneLoop() const override { return _duration; }
    void RenderSpan(double from, double to) override;
    void OnReplay(Replay replay) override;
    void OnDied() override;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenNode> node;
    };
    bool CanChange() const;
    void Place(double atTime, std::shared_ptr<TweenNode> child);

    std::vector<Entry> _entries;  // by start time, then in insertion order
    double _duration = 0.0;
    double _lastInsertTime = 0.0;
};

}  // namespace engine
