#pragma once
// An on/off switch: a tap flips it while interactable and raises OnValueChanged with the new state.
// A checkmark graphic is shown while on; an optional knob slides (over KnobSlideSeconds of
// unscaled time) to the right end while on and to the left end while off, for the track-and-knob
// switch look; it stands at its end at once while the toggle is inactive. In a ToggleGroup at most
// one is on. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr float KnobSlideSeconds = 0.15f;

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
    void Update() override;

private:
    friend class ToggleGroup;
    void SetIsOnIgnoringGroup(bool on, Notify notify);
    void ShowState();
    // The knob at `share` of its way from the left end (0) to the right end (1).
    void PlaceKnob(float share);

    WeakRef<ToggleGroup> _group;
    WeakRef<Graphic> _checkmark;
    WeakRef<GameObject> _knobObject;
    float _knobInset = 0.0f;
    // Where the knob stands now, 0 at the left end and 1 at the right end.
    float _knobShare = 0.0f;
    bool _isOn = false;
};

}  // namespace engine
