#pragma once
// Keeps at most one of its toggles on; unless switching off is allowed, the toggle that is on
// cannot be turned off by itself. Toggles join through Toggle::SetGroup. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(Notify notify);

    // Called by the toggles themselves.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // `toggle` turned on: every other member turns off.
    void NotifyToggleOn(Toggle& toggle, Notify notify);

private:
    std::vector<Toggle*> Members() const;

    std::vector<WeakRef<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace engine
