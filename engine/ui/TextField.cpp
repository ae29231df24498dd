#include "engine/ui/TextField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Control characters as spaces, then at most `limit` characters.
std::string Cleaned(std::string text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!IsContinuation(c)) {
            if (characters == limit) {
                break;
            }
            ++characters;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
        out += c;
    }
    return out;
}
}  // namespace

void TextField::SetValue(std::string value, Notify notify) {
    value = Cleaned(std::move(value), MaxCharacters);
    if (value == _value) {
        return;
    }
    _value = std::move(value);
    Show();
    if (notify == Notify::Yes) {
        OnValueChanged.Raise(_value);
    }
}

void TextField::Focus() {
    if (_focused) {
        return;
    }
    _focused = true;
    Input::SetTextInputWanted(true);
    Show();
}

void TextField::Blur() {
    if (!_focused) {
        return;
    }
    _focused = false;
    Input::SetTextInputWanted(false);
    Show();
}

void TextField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        Focus();
    }
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void TextField::OnDisable() {
    Blur();
    Selectable::OnDisable();
}

void TextField::Update() {
    Selectable::Update();
    if (!_focused) {
        return;
    }
    // Another field may have taken the keyboard and let it go; this one still holds it.
    Input::SetTextInputWanted(true);
    std::string value = _value;
    if (Input::GetKeyDown(Key::Backspace) && !value.empty()) {
        while (!value.empty() && IsContinuation(value.back())) {
            value.pop_back();
        }
        if (!value.empty()) {
            value.pop_back();
        }
    }
    value += Input::TextThisFrame();
    SetValue(std::move(value));
}

void TextField::Show() {
    if (valueText) {
        // A caret at the end while the field has the keyboard.
        valueText->SetText(_focused ? _value + "|" : _value);
    }
    if (placeholderText) {
        placeholderText->Object().SetActive(_value.empty() && !_focused);
    }
}

}  // namespace engine
