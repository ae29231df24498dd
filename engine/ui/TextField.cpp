/*
 * Edits one UTF-8 string whose caret is a byte offset kept on character starts by the helpers
 * below. While focused, Update applies the frame's keys and typed text to local copies, then
 * stores the result once. Show follows each stored change and brings the label, its sideways
 * slide, the placeholder and the caret graphic into step. OnValueChanged is raised after that, so
 * handlers find the field already up to date.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Utf8.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Counts code points: a letter with a separate accent uses two of the MaxCharacters, though the
// caret steps over both at once.
std::size_t CountCharacters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !Utf8::IsContinuation(c); }));
}

// Control characters as spaces, then at most `limit` characters.
std::string Cleaned(std::string text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!Utf8::IsContinuation(c)) {
            // Tested on a character's first byte, so the cut never splits a sequence: with limit
            // 2, "aéb" becomes "aé", three bytes.
            if (characters == limit) {
                break;
            }
            ++characters;
        }
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // accented letters would turn into spaces.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
        out += c;
    }
    return out;
}

// Marks drawn over the letter before them (the accent of a decomposed "é" or "ñ").
bool IsCombining(char32_t point) {
    return (point >= 0x0300 && point <= 0x036F) || (point >= 0x1AB0 && point <= 0x1AFF) ||
           (point >= 0x1DC0 && point <= 0x1DFF) || (point >= 0x20D0 && point <= 0x20FF) ||
           (point >= 0xFE20 && point <= 0xFE2F);
}

// The caller makes sure that `at` is before the end.
std::size_t NextCodePoint(const std::string& text, std::size_t at) {
    do {
        ++at;
    } while (at < text.size() && Utf8::IsContinuation(text[at]));
    return at;
}

// `at` must be above 0, or the unsigned offset would wrap around.
std::size_t PreviousCodePoint(const std::string& text, std::size_t at) {
    do {
        --at;
    } while (at > 0 && Utf8::IsContinuation(text[at]));
    return at;
}

// One character on: a letter with the marks that follow it.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    at = NextCodePoint(text, at);
    // For "e", a combining accent of two bytes and "x", offset 0 moves to 1, finds the mark and
    // goes on to 3.
    while (at < text.size() && IsCombining(Utf8::Decode(text, at).first)) {
        at = NextCodePoint(text, at);
    }
    return at;
}

std::size_t PreviousCharacter(const std::string& text, std::size_t at) {
    if (at == 0) {
        return 0;
    }
    at = PreviousCodePoint(text, at);
    while (at > 0 && IsCombining(Utf8::Decode(text, at).first)) {
        at = PreviousCodePoint(text, at);
    }
    return at;
}

// Over the spaces before the caret, then over the word before them.
std::size_t PreviousWordStart(const std::string& text, std::size_t at) {
    // In "one two " offset 8 goes to 7 over the space, then to 4, the start of "two". A space is
    // the sole separator, so punctuation belongs to the word.
    while (at > 0 && text[PreviousCharacter(text, at)] == ' ') {
        at = PreviousCharacter(text, at);
    }
    while (at > 0 && text[PreviousCharacter(text, at)] != ' ') {
        at = PreviousCharacter(text, at);
    }
    return at;
}

// Over the spaces after the caret, then to the end of the word after them.
std::size_t NextWordEnd(const std::string& text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') {
        at = NextCharacter(text, at);
    }
    while (at < text.size() && text[at] != ' ') {
        at = NextCharacter(text, at);
    }
    return at;
}

// Whether `key` went down this frame; it is then the field's alone.
bool TakeKey(Key key) {
    if (!Input::GetKeyDown(key)) {
        return false;
    }
    Input::UseKeyDown(key);
    return true;
}
}  // namespace

void TextField::SetValue(std::string value, Notify notify) {
    // Cleaning comes before the comparison, so a value that cleans to the present one leaves the
    // caret alone and raises nothing.
    value = Cleaned(std::move(value), MaxCharacters);
    if (value == _value) {
        return;
    }
    _value = std::move(value);
    _caret = _value.size();
    Show();
    if (notify == Notify::Yes) {
        OnValueChanged.Raise(_value);
    }
}

float TextField::CaretX() const {
    if (!valueText) {
        return 0.0f;
    }
    const FontStyle style{.pixelSize = valueText->FontSize(),
                          .weight = valueText->GetFontWeight(),
                          .slant = valueText->GetFontSlant()};
    TextMeasurer& measurer = TextMeasurer::Current();
    const float before = measurer.MeasureWidth(std::string_view(_value).substr(0, _caret), style);
    // A centred or right-aligned value starts where its whole width leaves it.
    const float free = valueText->Transform().Size().x - measurer.MeasureWidth(_value, style);
    // With a 200 wide label, an 80 wide value and 30 before the caret: 30 when left-aligned, 90
    // when centred, 150 when right-aligned.
    return before + HorizontalFraction(valueText->Alignment()) * free;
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
    // OnDisable blurs too; without this test, disabling an unfocused field would switch off the
    // text input another field is using.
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
    // Edits run in a fixed order on copies: caret moves, deletions, then typed text. However many
    // happen in a frame, the event is raised at most once. The local `caret` is an offset and
    // hides the graphic of that name.
    std::string value = _value;
    std::size_t caret = std::min(_caret, value.size());
    const bool byWord = Input::GetKey(Key::Ctrl);
    if (TakeKey(Key::Left)) {
        caret = byWord ? PreviousWordStart(value, caret) : PreviousCharacter(value, caret);
    }
    if (TakeKey(Key::Right)) {
        caret = byWord ? NextWordEnd(value, caret) : NextCharacter(value, caret);
    }
    if (TakeKey(Key::Home) || TakeKey(Key::Up)) {
        caret = 0;
    }
    if (TakeKey(Key::End) || TakeKey(Key::Down)) {
        caret = value.size();
    }
    // The key is taken before the caret is tested, so Backspace at the start is still used up by
    // the field.
    if (TakeKey(Key::Backspace) && caret > 0) {
        const std::size_t from =
            byWord ? PreviousWordStart(value, caret) : PreviousCharacter(value, caret);
        value.erase(from, caret - from);
        caret = from;
    }
    if (TakeKey(Key::Delete) && caret < value.size()) {
        value.erase(caret, NextCharacter(value, caret) - caret);
    }
    if (const std::string& typed = Input::TextThisFrame(); !typed.empty()) {
        // Counted after the deletions, so they make room in the same frame. With 62 characters in
        // place, a paste of five keeps its first two; the inner min stops the subtraction from
        // going below zero.
        const std::size_t room = MaxCharacters - std::min(MaxCharacters, CountCharacters(value));
        const std::string inserted = Cleaned(typed, room);
        value.insert(caret, inserted);
        caret += inserted.size();
    }
    if (value != _value) {
        _value = std::move(value);
        _caret = caret;
        Show();
        OnValueChanged.Raise(_value);
    } else if (caret != _caret) {
        _caret = caret;
        Show();
    }
}

void TextField::KeepCaretOnLabel() {
    RectTransform& label = valueText->Transform();
    // Taken once, before the first slide, so that each slide is set from the label's own place and
    // does not add to the last.
    if (!_valueX) {
        _valueX = label.AnchoredPosition().x;
        _valueWidthDelta = label.SizeDelta().x;
    }
    // The label grows to the left by what it slid, so it still overlaps its mask and is drawn.
    const float width = label.Size().x - _scrolledX;
    float scrolled = 0.0f;
    // Other alignments get a slide of 0, which also undoes an earlier one. The positive width
    // keeps the clamp's lower bound below its upper.
    if (HorizontalFraction(valueText->Alignment()) == 0.0f && width > 0.0f) {
        const FontStyle style{.pixelSize = valueText->FontSize(),
                              .weight = valueText->GetFontWeight(),
                              .slant = valueText->GetFontSlant()};
        TextMeasurer& measurer = TextMeasurer::Current();
        const float before =
            measurer.MeasureWidth(std::string_view(_value).substr(0, _caret), style);
        const float whole = measurer.MeasureWidth(_value, style);
        // Moves no further than needed: in a 100 wide label, a caret at 130 slides it by 30, to
        // the right edge; going back to 20 then reduces the slide to 20, the left edge.
        scrolled = std::clamp(_scrolledX, before - width, before);
        // No empty room after the end while the value is longer than the label.
        scrolled = std::max(0.0f, std::min(scrolled, whole - width));
    }
    if (scrolled != _scrolledX) {
        _scrolledX = scrolled;
        label.SetSizeDelta({_valueWidthDelta + scrolled, label.SizeDelta().y});
        // Keeps the right edge still: with the pivot at 0.5 and a slide of 30, the label is 30
        // wider and its position moves 15 left, so the left edge goes 30 left.
        label.SetAnchoredPosition(
            {*_valueX - scrolled * (1.0f - label.Pivot().x), label.AnchoredPosition().y});
    }
}

void TextField::Show() {
    if (valueText) {
        valueText->SetText(_value);
        // Comes before CaretX below, which reads the label's width.
        KeepCaretOnLabel();
    }
    if (placeholderText) {
        placeholderText->Object().SetActive(_value.empty() && !_focused);
    }
    if (caret) {
        caret->Object().SetActive(_focused);
        const Vector2 at = caret->Transform().AnchoredPosition();
        caret->Transform().SetAnchoredPosition({CaretX(), at.y});
    }
}

}  // namespace engine
