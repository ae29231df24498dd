#pragma once
// A one-line text field: a tap (or Focus) gives it the keyboard; while focused it takes the text
// typed, pasted or committed by an input method this frame (Input::TextThisFrame) at its caret,
// which Left/Right move by character (a letter with its combining marks, never inside a UTF-8
// sequence), Ctrl+Left/Right by word, Home/End (and Up/Down) to either end; Backspace and Delete
// remove the character before and after it (Ctrl+Backspace the word before). The arrows, Home
// and End it takes go no further (no list scrolls with them). OnValueChanged is raised after each
// change. The placeholder shows while the field is empty, the caret (steady) while it is focused;
// a left-aligned value longer than its label slides sideways to keep the caret on the label
// (which a mask around it should clip).
// Line breaks and other control characters become spaces; the value keeps at most MaxCharacters
// characters. Main thread only.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class TextField : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::size_t MaxCharacters = 64;

    // Scene data: where the value and the placeholder are shown, and the caret, a thin graphic
    // under the value's object anchored at its left edge (optional).
    Text* valueText = nullptr;
    Text* placeholderText = nullptr;
    Graphic* caret = nullptr;

    Event<const std::string&> OnValueChanged;

    const std::string& Value() const { return _value; }
    // Cleaned and cut as typed text is; puts the caret at the end; raises OnValueChanged when the
    // value changes and `notify` says so.
    void SetValue(std::string value, Notify notify = Notify::Yes);
    // The caret's place: a byte offset into Value() at the start of a character.
    std::size_t CaretPosition() const { return _caret; }
    // The caret's distance from the value label's left edge, in its units.
    float CaretX() const;
    // How far the value label's text has slid to the left to keep the caret on it.
    float ScrolledX() const { return _scrolledX; }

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
    void KeepCaretOnLabel();

    std::string _value;
    std::size_t _caret = 0;
    bool _focused = false;
    float _scrolledX = 0.0f;
    // The label's own x and width, taken when the field first shows it.
    std::optional<float> _valueX;
    float _valueWidthDelta = 0.0f;
};

}  // namespace engine
