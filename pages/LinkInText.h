#pragma once
// Makes the links of the rich-text label on its object tappable: a tap on a link opens the link's
// identifier as a web address (only http and https; others are refused and logged). A tap beside
// every link does nothing. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace catalogue {

class LinkInText : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    // The label on this object, looked up again while the reference is empty.
    engine::Text* GetText();

    engine::WeakRef<engine::Text> _text;
};

}  // namespace catalogue
