#pragma once
// The steps of a scripted headless run, as read from a script file. Coordinates are UI pixels of
// the design screen measured like a screenshot: x from the left edge, y from the TOP edge (the
// player flips y into the engine's y-up space).

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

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
    bool operator==(const DragStep&) const = default;
};

struct BackStep {
    bool operator==(const BackStep&) const = default;
};

// The path is taken relative to the working directory.
struct ScreenshotStep {
    std::filesystem::path file;
    bool operator==(const ScreenshotStep&) const = default;
};

struct KeyStep {
    std::string name;
    bool operator==(const KeyStep&) const = default;
};

struct QuitStep {
    bool operator==(const QuitStep&) const = default;
};

using ScriptStep = std::variant<WaitFramesStep, WaitSecondsStep, TapStep, DragStep, BackStep,
                                ScreenshotStep, KeyStep, QuitStep>;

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
