#pragma once
// Plays a script into the engine's input, one frame at a time: the application calls BeginFrame
// before each frame and EndFrame after it has drawn. Taps take two frames (down, up); drags move
// the pointer linearly over their duration in unscaled time. Main thread only.

#include <filesystem>
#include <functional>

#include "engine/runtime/Script.h"

namespace engine {

class ScriptPlayer {
public:
    using ScreenshotTaker = std::function<void(const std::filesystem::path&)>;

    // `screenHeight` flips the script's top-down y into UI space. Throws ScriptError on a step
    // that cannot run (an unknown key name), naming its line.
    ScriptPlayer(Script script, float screenHeight, ScreenshotTaker takeScreenshot);

    void BeginFrame(float unscaledDeltaSeconds);
    void EndFrame();
    bool IsFinished() const { return _index >= _script.steps.size(); }
    bool QuitRequested() const { return _quit; }

private:
    void StartStep();
    void NextStep();
    Vector2 ToUi(Vector2 scriptPoint) const {
        return {scriptPoint.x, _screenHeight - scriptPoint.y};
    }

    Script _script;
    float _screenHeight;
    ScreenshotTaker _takeScreenshot;
    std::size_t _index = 0;
    bool _stepStarted = false;
    int _framesInStep = 0;
    double _secondsInStep = 0.0;
    bool _screenshotDue = false;
    bool _quit = false;
};

}  // namespace engine
