/*
 * Runs each show or hide as one sequence and reports its start and end through events.
 * StartTransition cuts the old sequence, creates a new one, raises the start event and hooks the
 * end handler to the kill. The view's object is switched on at a show's start and off at a hide's
 * end.
 */
#include "app/framework/BasePageAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace catalogue {

void BasePageAnimator::Initialize() {
    // Leaves a sequence that is already finished, so no transition counts as playing before the
    // first Show or Hide.
    _nowAnimation = engine::Sequence::Create();
    _nowAnimation.Kill(engine::Complete::Yes);
    Object().SetActive(false);
}

void BasePageAnimator::Show() {
    StartTransition(Transition::Show);
}

void BasePageAnimator::Hide() {
    StartTransition(Transition::Hide);
}

void BasePageAnimator::HideBeneath(float seconds) {
    StartTransition(Transition::Hide);
    // The empty interval only keeps the sequence alive: with 0.3 the view stays active for 0.3
    // seconds, then the kill handler turns it inactive.
    _nowAnimation.AppendInterval(seconds);
}

void BasePageAnimator::StartTransition(Transition transition) {
    // Cutting the running transition short runs its end handler before the new one starts.
    _nowAnimation.Kill(engine::Complete::No);
    // Must follow the kill: when a Show cuts a Hide, the hide's end first turns the object
    // inactive and ShowAnimationStart then turns it on again. The other way round, the shown view
    // would end up inactive.
    _nowAnimation = engine::Sequence::Create();
    if (transition == Transition::Show) {
        ShowAnimationStart();
    } else {
        HideAnimationStart();
    }
    // The view may be destroyed while a transition runs; its end then has nobody to tell.
    _nowAnimation.OnKill([self = engine::WeakRef<BasePageAnimator>(this), transition] {
        if (!self) {
            return;
        }
        if (transition == Transition::Show) {
            self->ShowAnimationEnd();
        } else {
            self->HideAnimationEnd();
        }
    });
}

void BasePageAnimator::ToBaseState() {
    ClearEvents();
}

void BasePageAnimator::ClearEvents() {
    OnShowAnimationStart.Clear();
    OnShowAnimationEnd.Clear();
    OnHideAnimationStart.Clear();
    OnHideAnimationEnd.Clear();
}

void BasePageAnimator::ShowAnimationStart() {
    Object().SetActive(true);
    OnShowAnimationStart.Raise();
}

void BasePageAnimator::ShowAnimationEnd() {
    OnShowAnimationEnd.Raise();
}

void BasePageAnimator::HideAnimationStart() {
    OnHideAnimationStart.Raise();
}

void BasePageAnimator::HideAnimationEnd() {
    // Raised before the object is switched off, so subscribers still find the view active.
    OnHideAnimationEnd.Raise();
    Object().SetActive(false);
}

}  // namespace catalogue
