#pragma once
// Moves a page view's rectangle between the anchored positions of a settings asset. Each move
// resumes from the current position and lasts the part of the asset's duration that is still to
// go, so a move that cuts another short does not jump. Main thread only.

#include "app/framework/AnchoredPositionAnimationParameters.h"
#include "app/framework/BasePageAnimator.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Sequence;
}  // namespace engine

namespace catalogue {

class SimplePageAnimator : public BasePageAnimator {
public:
    AnchoredPositionAnimationParameters animations;

    // Places the view at the show move's start.
    void Initialize() override;
    void Show() override;
    void Hide() override;
    void ShowInPlace() override;

    // Adds the move towards the parameters' end position to the running transition.
    void StartAnimation(const PositionAnimationParameters& parameters);
    // The full duration scaled by the distance still to go; 0 when the record's start equals its
    // end.
    float GetDuration(const PositionAnimationParameters& parameters) const;

    // Moves x and y together towards `target`, each eased by its own curve, without snapping to
    // whole pixels.
    static void AppendMove(engine::Sequence& sequence, engine::RectTransform& transform,
                           engine::Vector2 target, float duration,
                           const PositionAnimationParameters& curves);
    // `duration` scaled by how far `current` is from `end`, measured against `start` to `end`.
    static float RemainingDuration(float duration, engine::Vector2 start, engine::Vector2 end,
                                   engine::Vector2 current);
};

}  // namespace catalogue
