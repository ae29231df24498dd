/*
 * Holds weak references to toggles and switches the others off when one turns on. Toggles register
 * and report themselves; the group replies through SetIsOnIgnoringGroup, since SetIsOn would
 * refuse while switching off is not allowed. Loops that change toggles run over the copy made by
 * Members, so a listener that joins or leaves the group does not disturb the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const WeakRef<Toggle>& toggle : _toggles) {
        if (Toggle* member = toggle.Get()) {
            members.push_back(member);
        }
    }
    return members;
}

bool ToggleGroup::AnyTogglesOn() const {
    const std::vector<Toggle*> members = Members();
    return std::any_of(members.begin(), members.end(),
                       [](const Toggle* toggle) { return toggle->IsOn(); });
}

// Filters on IsOn alone, so a disabled toggle that is on is included.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(Notify notify) {
    const bool allowed = _allowSwitchOff;
    // Lifted for the loop because Toggle::SetIsOn consults it and would otherwise keep the toggle
    // that is on.
    _allowSwitchOff = true;
    for (Toggle* toggle : Members()) {
        toggle->SetIsOn(false, notify);
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [](const WeakRef<Toggle>& member) { return !member; });
    if (std::find(_toggles.begin(), _toggles.end(), WeakRef<Toggle>(&toggle)) == _toggles.end()) {
        _toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const WeakRef<Toggle>& member) {
        return !member || member.Get() == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, Notify notify) {
    for (Toggle* member : Members()) {
        if (member != &toggle && member->IsOn()) {
            member->SetIsOnIgnoringGroup(false, notify);
        }
    }
}

}  // namespace engine
