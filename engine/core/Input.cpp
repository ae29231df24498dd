#include "engine/core/Input.h"

namespace engine {

void Input::BeginFrame() {
    _pressed = false;
    _released = false;
    _wheel = {};
    _keysDown.clear();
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

void Input::Reset() {
    BeginFrame();
    _pointer = {};
    _held = false;
    _hasPointer = false;
    _keysHeld.clear();
}

}  // namespace engine
