#pragma once
// Runs the engine: sets up folders, prefs, analytics, screen and fonts from the options, opens a
// window or an offscreen target, builds the scene and steps frames until the window closes, a
// script quits or the headless frame budget ends. Main thread only; one per process.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/ApplicationOptions.h"

namespace engine {

class FontLibrary;
class Renderer;
class ScriptPlayer;

class Application {
public:
    using SceneBuilder = std::function<void(Application&)>;

    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns the process exit code: 0 after a normal end, 1 after a failure it has reported.
    int Run(const SceneBuilder& buildScene);

    Scene& GetScene() { return *_scene; }
    FrameLoop& Loop() { return *_loop; }
    const ApplicationOptions& Options() const { return _options; }
    // Ends the run after the current frame.
    void Quit() { _quitRequested = true; }
    // Saves a PNG of the frame being drawn, after it is drawn.
    void RequestScreenshot(std::filesystem::path file);
    // Runs when the run ends, before the scene is torn down, in the order added.
    void AddShutdownCallback(std::function<void()> callback);
    // Colour behind every canvas.
    void SetClearColor(Color color) { _clearColor = color; }

private:
    void SetUpPlatform();
    void OpenOutput();
    void InstallFrameHooks();
    void PollWindowEvents();
    void StepFrame(float unscaledDelta);
    void TakeDueScreenshots();
    std::filesystem::path NextWindowScreenshot();
    bool ShouldStop() const;

    ApplicationOptions _options;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<FrameLoop> _loop;
    std::unique_ptr<ScriptPlayer> _script;
    std::vector<std::filesystem::path> _dueScreenshots;
    std::vector<std::function<void()>> _shutdownCallbacks;
    DrawList _drawList;
    Color _clearColor = Color::FromRgb(0xF2F3F7);
    int _framesRun = 0;
    int _windowScreenshots = 0;
    bool _quitRequested = false;
    bool _sdlStarted = false;
};

}  // namespace engine
