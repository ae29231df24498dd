#pragma once
// Base of the language drop-downs: appends one option per offered language to the drop-down on
// its object (which must start without options, so that an option's index is its language's
// position) and keeps the drop-down and the current language in step both ways from its first
// frame on. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Dropdown.h"

namespace catalogue {

class LanguageDropdown : public engine::Component {
public:
    void SetLanguage(int dropdownIndex);

protected:
    // The options for NowLanguage::PossibleLanguages, in that order.
    virtual std::vector<engine::Dropdown::Option> MakeOptions() const = 0;
    // Shows `language` as chosen; nothing is chosen for a language the app does not offer.
    void ShowLanguage(engine::SystemLanguage language);

    // Throws std::logic_error without a drop-down on the object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::WeakRef<engine::Dropdown> _dropdown;
    engine::Subscriptions _subscriptions;
};

}  // namespace catalogue
