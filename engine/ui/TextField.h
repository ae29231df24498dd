#pragma once
// A one-line text field: a tap (or Focus) gives it the keyboard; while focused it takes the text
// typed, pasted or committed by an input method this frame (Input::TextThisFrame), Backspace
// removes the last character, and OnValueChanged is raised after each change. The placeholder
// shows while the field is empty. Line breaks and other control characters become spaces; the
// value keeps at most MaxCharacters characters. Main thread only.

#include <cstddef>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class TextField : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::size_t MaxCharacters = 64;

    // Scene data: where the value and the placeholder are shown.
    Text* valueText = nullptr;
    Text* placeholderText = nullptr;

    Event<const std::string&> OnValueChanged;

    const std::string& Value() const { return _value; }
    // Cleaned and cut as typed text is; raises OnValueChanged when the value changes and
    // `notify` says so.
    void SetValue(std::string value, Notify notify = Notify::Yes);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Blur();

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show();

    std::string _value;
    bool _focused = false;
};

}  // namespace engine
