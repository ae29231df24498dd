#pragma once
// Per-frame input state of the primary pointer, the wheel and a few keys, in UI space (y-up pixels
// of the design screen). The application (window events or a script) feeds it before each frame;
// everything else reads it. Main thread only.

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Math.h"

namespace engine {

enum class Key {
    Back,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    R,
    Screenshot,
    Tab,
    Shift,
    PageUp,
    PageDown,
    Home,
    End,
    Backspace,
    Delete,
    Ctrl,
    // Asks a list to fetch its content again.
    Refresh
};

class Input {
public:
    // Feeding, called by the application between frames.
    static void BeginFrame();
    static void SetPointerPosition(Vector2 position);
    static void PressPointer(Vector2 position);
    static void ReleasePointer(Vector2 position);
    static void AddWheel(Vector2 delta);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    // A held key's press again (the system's key repeat): down this frame, still held.
    static void RepeatKey(Key key);
    // Text typed, pasted or composed by an input method this frame (UTF-8); at most
    // MaxTextPerFrame bytes a frame are kept.
    static void AddText(std::string_view utf8);
    static void Reset();

    static constexpr std::size_t MaxTextPerFrame = 4096;

    static Vector2 PointerPosition() { return _pointer; }
    static bool IsPointerHeld() { return _held; }
    static bool PointerPressedThisFrame() { return _pressed; }
    static bool PointerReleasedThisFrame() { return _released; }
    // The pointer was seen at all (a mouse over the window, a touch, a scripted tap).
    static bool HasPointer() { return _hasPointer; }
    static Vector2 WheelDelta() { return _wheel; }
    static bool GetKeyDown(Key key) { return _keysDown.contains(key); }
    // Marks this frame's press of `key` as handled: GetKeyDown reads false for it until the next
    // frame. Something drawn above the app (a full-screen ad) takes the back key this way.
    static void UseKeyDown(Key key) { _keysDown.erase(key); }
    static bool GetKey(Key key) { return _keysHeld.contains(key); }
    static const std::string& TextThisFrame() { return _text; }
    // Set by a focused text field; the application then asks the platform for text input (an
    // input method, the on-screen keyboard) and letter keys stop standing in for game keys.
    static void SetTextInputWanted(bool wanted) { _textInputWanted = wanted; }
    static bool IsTextInputWanted() { return _textInputWanted; }

private:
    static inline Vector2 _pointer{};
    static inline bool _held = false;
    static inline bool _pressed = false;
    static inline bool _released = false;
    static inline bool _hasPointer = false;
    static inline Vector2 _wheel{};
    static inline std::unordered_set<Key> _keysDown;
    static inline std::unordered_set<Key> _keysHeld;
    static inline std::string _text;
    static inline bool _textInputWanted = false;
};

}  // namespace engine
