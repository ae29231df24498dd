/*
 * Types a text into a label against a countdown. StartDialogue resets the state and AppendNext
 * moves _index forward by one character, showing the text up to there; Update calls it whenever
 * _untilNext runs out. Typing ends one interval after the last character, when AppendNext finds
 * nothing left, so Space in that gap still counts as typing.
 */
#include "samples/inventory/DialogueManager1.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace samples {
namespace {

// Bytes of the UTF-8 sequence that starts at `at` (continuation bytes go with their lead byte).
std::size_t SequenceLength(const std::string& text, std::size_t at) {
    // `at` must be a lead byte inside the text. For "é" (C3 A9) this gives 2.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end - at;
}

}  // namespace

void DialogueManager1::Start() {
    ShowPanel(false);
}

void DialogueManager1::StartDialogue(const std::string& text) {
    _text = text;
    _index = 0;
    SetLabel("");
    ShowPanel(true);
    _typing = true;
    AppendNext();
}

void DialogueManager1::StopDialogue() {
    _typing = false;
    ShowPanel(false);
}

void DialogueManager1::AppendNext() {
    if (!_typing || _index >= _text.size()) {
        _typing = false;
        return;
    }
    _index += SequenceLength(_text, _index);
    SetLabel(_text.substr(0, _index));
    _untilNext = typingSpeed;
}

void DialogueManager1::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Space)) {
        if (_typing) {
            _typing = false;
            _index = _text.size();
            SetLabel(_text);
        } else {
            ShowPanel(false);
        }
        return;
    }
    if (!_typing) {
        return;
    }
    _untilNext -= engine::Time::DeltaTime();
    while (_typing && _untilNext <= 0.0f) {
        // The overshoot is carried over, so slow frames catch up: at 0.05 a step, -0.07 appends
        // one character, leaves -0.02, appends another and ends at 0.03.
        const float late = _untilNext;
        AppendNext();
        _untilNext += late;
    }
}

void DialogueManager1::ShowPanel(bool shown) const {
    if (engine::GameObject* panel = dialoguePanel.Get()) {
        panel->SetActive(shown);
    }
}

void DialogueManager1::SetLabel(const std::string& text) const {
    if (engine::Text* label = dialogueText.Get()) {
        label->SetText(text);
    }
}

}  // namespace samples
