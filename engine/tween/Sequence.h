#pragma once
// A timeline of tweens and callbacks that plays as one tween: it starts on the next TweenManager
// tick after Create and dies when it completes. Tweens added to it stop playing on their own and
// are owned by it; add them before the sequence starts. Callbacks fire once each time the play
// head passes their time, also when one big step passes several. Main thread only.
//
//   auto sequence = Sequence::Create();
//   sequence.Append(Tween::Float(get, set, 1.0f, 0.3f).SetEase(Ease::OutQuad));
//   sequence.Insert(0.1f, Tween::AnchoredPositionY(rect, 0.0f, 0.2f)).OnKill(onEnd);

#include <functional>

#include "engine/tween/TweenOptions.h"

namespace engine {

class SequenceNode;

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the current end of the sequence.
    Sequence& Append(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // At the start time of the tween added last.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    // Seconds from the start to the end of what was added (one loop); 0 for an empty handle.
    float Duration() const;

private:
    using TweenOptions::TweenOptions;
    SequenceNode* Node() const;
};

}  // namespace engine
