/*
 * Splits input into state that lasts one frame (presses, releases, wheel, typed text), which
 * BeginFrame clears, and state that persists until a release or Reset (pointer position, held
 * pointer, held keys). BeginFrame has to run before the frame's events are fed, because it wipes
 * whatever arrived earlier.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    _pressed = false;
    _released = false;
    _wheel = {};
    _keysDown.clear();
    _text.clear();
}

void Input::SetPointerPosition(Vector2 position) {
    _pointer = position;
    _hasPointer = true;
}

void Input::PressPointer(Vector2 position) {
    SetPointerPosition(position);
    _held = true;
    _pressed = true;
}

void Input::ReleasePointer(Vector2 position) {
    SetPointerPosition(position);
    _held = false;
    _released = true;
}

void Input::AddWheel(Vector2 delta) {
    _wheel = _wheel + delta;
}

void Input::PressKey(Key key) {
    // A second press of a key still held adds nothing to _keysDown; RepeatKey skips this test.
    if (_keysHeld.insert(key).second) {
        _keysDown.insert(key);
    }
}

void Input::RepeatKey(Key key) {
    _keysHeld.insert(key);
    _keysDown.insert(key);
}

void Input::ReleaseKey(Key key) {
    _keysHeld.erase(key);
}

void Input::AddText(std::string_view utf8) {
    const std::size_t room = MaxTextPerFrame - std::min(_text.size(), MaxTextPerFrame);
    std::size_t take = std::min(room, utf8.size());
    // Never keep half of a character.
    while (take < utf8.size() && take > 0 &&
           (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80) {
        // With one byte of room and a two-byte character, take drops from 1 to 0.
        --take;
    }
    _text.append(utf8.substr(0, take));
}

void Input::Reset() {
    BeginFrame();
    _textInputWanted = false;
    _pointer = {};
    _held = false;
    _hasPointer = false;
    _keysHeld.clear();
}

}  // namespace engine
