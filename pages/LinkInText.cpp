#include "pages/LinkInText.h"

#include "app/framework/LinkOpener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace catalogue {

engine::Text* LinkInText::GetText() {
    if (!_text) {
        _text = GetComponent<engine::Text>();
        if (!_text) {
            engine::Log::Error("link handler on '" + Object().Name() +
                               "' has no text label on its object");
        }
    }
    return _text.Get();
}

void LinkInText::OnPointerClick(engine::PointerEventData& data) {
    engine::Text* text = GetText();
    if (text == nullptr) {
        return;
    }
    if (auto link = text->FindLinkAt(data.position)) {
        LinkOpener::Open(*link);
    }
}

}  // namespace catalogue
