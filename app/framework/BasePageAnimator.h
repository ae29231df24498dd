#pragma once
// Plays a page view's show and hide transitions. Every transition runs in its own sequence whose
// kill callback raises the matching end event, so each started transition ends exactly once, also
// when a later Show or Hide cuts it short. Derived animators call the base Show/Hide first and then
// add their tweens to NowAnimation(). Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"

namespace catalogue {

class BasePageAnimator : public engine::Component {
public:
    engine::Event<> OnShowAnimationStart;
    engine::Event<> OnShowAnimationEnd;
    engine::Event<> OnHideAnimationStart;
    engine::Event<> OnHideAnimationEnd;

    // True from Show() or Hide() until that transition is killed (by completing or being cut).
    bool IsNowPlayingAnyAnimation() const { return _nowAnimation.IsPlaying(); }

    // Called once by the view when it is built; leaves the view's object inactive.
    virtual void Initialize();
    virtual void Show();
    virtual void Hide();
    // Hides without moving: the view keeps its place and look for `seconds`, while a page comes
    // in over it, and then turns inactive like at the end of any hide. A later Show resumes from
    // there, so a page revealed again is at once in place beneath the one leaving.
    virtual void HideBeneath(float seconds);
    // Shows at once where the show transition ends, for a page with nothing beneath it (the first
    // one): sliding in would uncover the empty window. By default the plain Show.
    virtual void ShowInPlace() { Show(); }
    // Length of the running (or last) transition, in seconds.
    float NowAnimationSeconds() const { return _nowAnimation.Duration(); }
    // Called when the view goes back to its pool: drops every subscriber of the four events.
    virtual void ToBaseState();

    void ClearEvents();

protected:
    BasePageAnimator() = default;

    engine::Sequence& NowAnimation() { return _nowAnimation; }

    void ShowAnimationStart();
    void ShowAnimationEnd();
    void HideAnimationStart();
    void HideAnimationEnd();

private:
    enum class Transition { Show, Hide };
    void StartTransition(Transition transition);

    engine::Sequence _nowAnimation;
};

}  // namespace catalogue
