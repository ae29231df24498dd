#pragma once
// The steps of a scripted headless run, as read from a script file. Coordinates are UI pixels of
// the design screen measured like a screenshot: x from the left edge, y from the TOP edge (the
// player flips y into the engine's y-up space). Objects are addressed by ScriptObjectPath.

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/ScriptObjectPath.h"

namespace engine {

struct WaitFramesStep {
    int frames = 0;
    bool operator==(const WaitFramesStep&) const = default;
};

struct WaitSecondsStep {
    double seconds = 0.0;
    bool operator==(const WaitSecondsStep&) const = default;
};

struct TapStep {
    Vector2 position;
    bool operator==(const TapStep&) const = default;
};

struct DragStep {
    static constexpr float DefaultSeconds = 0.3f;
    Vector2 from;
    Vector2 to;
    float seconds = DefaultSeconds;
    // The pointer stays down at `to` until a LiftStep.
    bool hold = false;
    bool operator==(const DragStep&) const = default;
};

// Waits, by the clock on the wall rather than the run's frames, until a file exists (relative to
// the working folder), e.g. one that another process writes; the run fails when `seconds` pass
// first.
struct WaitFileStep {
    static constexpr double DefaultSeconds = 30.0;
    std::filesystem::path path;
    double seconds = DefaultSeconds;
    bool operator==(const WaitFileStep&) const = default;
};

// Releases the pointer where it is, after a held drag.
struct LiftStep {
    bool operator==(const LiftStep&) const = default;
};

// Taps an object at its centre; the run fails unless it is visible and takes the touch.
struct TapObjectStep {
    ScriptObjectPath path;
    bool operator==(const TapObjectStep&) const = default;
};

// Waits until an object is visible; the run fails when `seconds` pass first.
struct WaitVisibleStep {
    static constexpr double DefaultSeconds = 5.0;
    ScriptObjectPath path;
    double seconds = DefaultSeconds;
    bool operator==(const WaitVisibleStep&) const = default;
};

struct ExpectVisibleStep {
    ScriptObjectPath path;
    bool visible = true;
    bool operator==(const ExpectVisibleStep&) const = default;
};

// Whether a tap at the centre of the object's visible part would reach it; the object must be
// visible either way.
struct ExpectTouchableStep {
    ScriptObjectPath path;
    bool touchable = true;
    bool operator==(const ExpectTouchableStep&) const = default;
};

// The object holds the keyboard focus (see engine::KeyboardFocus).
struct ExpectFocusedStep {
    ScriptObjectPath path;
    bool operator==(const ExpectFocusedStep&) const = default;
};

// The label's text exactly as it is shown, in the current language.
struct ExpectTextStep {
    ScriptObjectPath path;
    std::string text;
    bool operator==(const ExpectTextStep&) const = default;
};

// A value the program reports under a name (see ScriptPlayer::AddQuery), e.g. the top page.
struct ExpectQueryStep {
    std::string query;
    std::string value;
    bool operator==(const ExpectQueryStep&) const = default;
};

struct BackStep {
    bool operator==(const BackStep&) const = default;
};

// The path is taken relative to the working directory.
struct ScreenshotStep {
    std::filesystem::path file;
    bool operator==(const ScreenshotStep&) const = default;
};

// `name` is a key or keys joined by '+', e.g. "shift+tab", pressed together.
// Tap presses and releases over two frames; Hold presses until a Release (both take no frame),
// so a held key can overlap waits and other keys.
enum class KeyAction { Tap, Hold, Release };

struct KeyStep {
    std::string name;
    KeyAction action = KeyAction::Tap;
    bool operator==(const KeyStep&) const = default;
};

// Text typed into the focused field in one frame, as an input method commits it.
struct TypeStep {
    std::string text;
    bool operator==(const TypeStep&) const = default;
};

struct QuitStep {
    bool operator==(const QuitStep&) const = default;
};

using ScriptStep =
    std::variant<WaitFramesStep, WaitSecondsStep, TapStep, DragStep, TapObjectStep, WaitVisibleStep,
                 ExpectVisibleStep, ExpectTouchableStep, ExpectFocusedStep, ExpectTextStep,
                 ExpectQueryStep, BackStep, ScreenshotStep, KeyStep, TypeStep, QuitStep, LiftStep,
                 WaitFileStep>;

struct Script {
    std::string sourceName;
    std::vector<ScriptStep> steps;
    // lines[i] is the source line of steps[i], for messages about a step that fails when run.
    std::vector<int> lines;

    // "<sourceName>:<line>" of step `index`.
    std::string Location(std::size_t index) const {
        return sourceName + ":" + std::to_string(lines.at(index));
    }
};

}  // namespace engine
