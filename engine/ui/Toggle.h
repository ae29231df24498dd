#pragma once
// An on/off switch: a tap flips it while interactable and raises OnValueChanged with the new state.
// A checkmark graphic is shown while on; an optional knob slides to the right end while on and to
// the left end while off, for the track-and-knob switch look. In a ToggleGroup at most one is on.
// Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Setting the current state does nothing; in a group that does not allow switching off, the
    // toggle that is on stays on.
    void SetIsOn(bool on, Notify notify = Notify::Yes);

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    Graphic* Checkmark() const { return _checkmark.Get(); }
    void SetCheckmark(Graphic* checkmark);
    // `inset` is the gap in UI pixels between the knob and the end it rests at.
    void SetKnob(RectTransform* knob, float inset = 0.0f);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void SetIsOnIgnoringGroup(bool on, Notify notify);
    void ShowState();

    WeakRef<ToggleGroup> _group;
    WeakRef<Graphic> _checkmark;
    WeakRef<GameObject> _knobObject;
    float _knobInset = 0.0f;
    bool _isOn = false;
};

}  // namespace engine
