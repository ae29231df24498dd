/*
 * Stores the on state, shows it through a checkmark and a knob, and keeps the group informed.
 * SetIsOn only puts the group's veto in front of SetIsOnIgnoringGroup, which makes the change.
 * ShowState then either sets the knob at its end or leaves it to Update, which moves _knobShare
 * frame by frame; a share that differs from the target means a slide is pending.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on, Notify notify) {
    ToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled() && !on && _isOn && !group->AllowSwitchOff()) {
        return;
    }
    SetIsOnIgnoringGroup(on, notify);
}

void Toggle::SetIsOnIgnoringGroup(bool on, Notify notify) {
    if (_isOn == on) {
        return;
    }
    // Stored before the group is told, so a nested call with the same value stops at the check
    // above. The group hears of the change before OnValueChanged is raised.
    _isOn = on;
    if (ToggleGroup* group = _group.Get(); on && group && group->IsActiveAndEnabled()) {
        group->NotifyToggleOn(*this, notify);
    }
    ShowState();
    if (notify == Notify::Yes) {
        OnValueChanged.Raise(_isOn);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) {
        old->UnregisterToggle(*this);
    }
    _group = group;
    if (group) {
        group->RegisterToggle(*this);
        if (_isOn) {
            group->NotifyToggleOn(*this, Notify::Yes);
        }
    }
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    _checkmark = checkmark;
    ShowState();
}

void Toggle::SetKnob(RectTransform* knob, float inset) {
    _knobObject = knob ? &knob->Object() : nullptr;
    _knobInset = inset;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Set first, so ShowState finds no slide pending and places the knob at once.
    _knobShare = _isOn ? 1.0f : 0.0f;
    ShowState();
}

void Toggle::Update() {
    Selectable::Update();
    const float target = _isOn ? 1.0f : 0.0f;
    if (_knobShare == target || !_knobObject.Get()) {
        _knobShare = target;
        return;
    }
    // A 0.03 s frame adds 0.03 / 0.15 = 0.2. The share stays linear and only the drawn position is
    // eased, so a flip mid-slide turns back from where the knob stands.
    const float step = Time::UnscaledDeltaTime() / KnobSlideSeconds;
    _knobShare = target > _knobShare ? std::min(target, _knobShare + step)
                                     : std::max(target, _knobShare - step);
    if (_knobShare == target) {
        ShowState();
    } else {
        PlaceKnob(EvaluateEase(Ease::InOutQuad, _knobShare));
    }
}

void Toggle::PlaceKnob(float share) {
    RectTransform& knob = _knobObject.Get()->Transform();
    // For a track 112 wide, a knob 52 wide and inset 6, travel is 48, so share 0.5 puts the knob's
    // left edge at 30.
    const float travel = Transform().GetRect().width - knob.GetRect().width - 2.0f * _knobInset;
    knob.SetAnchors({0.0f, knob.AnchorMin().y}, {0.0f, knob.AnchorMax().y});
    knob.SetPivot({0.0f, knob.Pivot().y});
    knob.SetAnchoredPosition(
        {_knobInset + share * std::max(0.0f, travel), knob.AnchoredPosition().y});
}

void Toggle::ShowState() {
    if (Graphic* checkmark = _checkmark.Get()) {
        checkmark->SetEnabled(_isOn);
    }
    GameObject* knobObject = _knobObject.Get();
    if (knobObject != nullptr && IsActiveAndEnabled() && _knobShare != (_isOn ? 1.0f : 0.0f)) {
        // Update slides it there.
        return;
    }
    _knobShare = _isOn ? 1.0f : 0.0f;
    if (knobObject != nullptr) {
        RectTransform& knob = knobObject->Transform();
        const float end = _isOn ? 1.0f : 0.0f;
        // Anchored to the end it rests at, so the knob keeps its inset there if the track's width
        // changes.
        knob.SetAnchors({end, knob.AnchorMin().y}, {end, knob.AnchorMax().y});
        knob.SetPivot({end, knob.Pivot().y});
        knob.SetAnchoredPosition({_isOn ? -_knobInset : _knobInset, knob.AnchoredPosition().y});
    }
}

}  // namespace engine
