#pragma once
// Plays a script into the engine's input, one frame at a time: the application calls BeginFrame
// before each frame and EndFrame after it has drawn. Taps take two frames (down, up); drags move
// the pointer linearly over their duration in unscaled time. Expectations and object lookups see
// the scene as the previous frame left it. Main thread only.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/runtime/Script.h"
#include "engine/runtime/ScriptParser.h"

namespace engine {

class GameObject;
class Scene;

// A step whose expectation does not hold: what() is "<source>:<line>: expected ..., found ...".
class ScriptFailure : public ScriptError {
public:
    using ScriptError::ScriptError;
};

class ScriptPlayer {
public:
    using ScreenshotTaker = std::function<void(const std::filesystem::path&)>;
    // Reports a value of the program for `expect QUERY VALUE`, read when the step runs.
    using Query = std::function<std::string()>;

    // `screenHeight` flips the script's top-down y into UI space; `scene` is where object paths
    // lead (steps with paths fail without one). Throws ScriptError on a step that cannot run (an
    // unknown key name), naming its line.
    ScriptPlayer(Script script, float screenHeight, ScreenshotTaker takeScreenshot,
                 const Scene* scene = nullptr);

    // Makes `expect name VALUE` compare VALUE with what `query` reports.
    void AddQuery(const std::string& name, Query query);
    // Throws ScriptError naming the line of the first step that asks for a query nobody added.
    void CheckQueries() const;

    // Throws ScriptFailure when a step's expectation does not hold.
    void BeginFrame(float unscaledDeltaSeconds);
    void EndFrame();
    bool IsFinished() const { return _index >= _script.steps.size(); }
    bool QuitRequested() const { return _quit; }

private:
    void NextStep();
    [[noreturn]] void Fail(const std::string& expected, const std::string& found) const;
    // The object at `path`; fails the step, saying what was expected, when there is none.
    GameObject& Find(const ScriptObjectPath& path, const std::string& expected) const;
    bool RunTapObject(const TapObjectStep& step);
    bool RunWaitVisible(const WaitVisibleStep& step);
    void RunExpectVisible(const ExpectVisibleStep& step) const;
    void RunExpectTouchable(const ExpectTouchableStep& step) const;
    void RunExpectFocused(const ExpectFocusedStep& step) const;
    void RunExpectText(const ExpectTextStep& step) const;
    void RunExpectQuery(const ExpectQueryStep& step) const;
    Vector2 ToUi(Vector2 scriptPoint) const {
        return {scriptPoint.x, _screenHeight - scriptPoint.y};
    }

    Script _script;
    float _screenHeight;
    ScreenshotTaker _takeScreenshot;
    const Scene* _scene;
    std::map<std::string, Query> _queries;
    Vector2 _tapPoint;
    std::size_t _index = 0;
    bool _stepStarted = false;
    int _framesInStep = 0;
    double _secondsInStep = 0.0;
    std::chrono::steady_clock::time_point _fileWaitStart;
    bool _screenshotDue = false;
    bool _quit = false;
};

}  // namespace engine
