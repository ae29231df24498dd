#pragma once
// Runs the engine: sets up folders, prefs, analytics, screen and fonts from the options, opens a
// window or an offscreen target, builds the scene and steps frames until the window closes, a
// script quits or the headless frame budget ends. Headless frames follow a fixed clock. A window
// paces its frames by the display (vsync where the renderer offers it, else a cap at the refresh
// rate) and rests when nothing happens: no frame is drawn or presented until an event, posted
// main-thread work or a timed wait wakes it. Main thread only; one per process.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/ApplicationOptions.h"

namespace engine {

class FontLibrary;
class Monkey;
class Renderer;
class ScriptPlayer;

class Application {
public:
    using SceneBuilder = std::function<void(Application&)>;

    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns the process exit code: 0 after a normal end, 1 after a failure it has reported. A
    // headless run also fails when an error or an unhandled exception was logged while it ran
    // (the message lists them), so a page that throws inside a hook fails its scripted test.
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
    // Lets a playing script `expect name VALUE` against what `query` reports (ignored without a
    // script). For the scene builder.
    void AddScriptQuery(const std::string& name, std::function<std::string()> query);
    // Colour behind every canvas.
    void SetClearColor(Color color) { _clearColor = color; }
    // The window's title and icon (a PNG or JPEG file); set before Run. An icon that cannot be
    // read is logged and left out.
    void SetWindowIdentity(std::string title, std::filesystem::path icon);

private:
    void SetUpPlatform();
    void OpenOutput();
    void InstallFrameHooks();
    // Whether anything but a wake-up arrived.
    bool PollWindowEvents();
    void StepFrame(float unscaledDelta);
    void WaitForNextFrame(bool hadInput, std::chrono::steady_clock::time_point frameStart);
    void TakeDueScreenshots();
    std::filesystem::path NextWindowScreenshot();
    bool ShouldStop() const;
    void RunShutdownCallbacks();
    // 0, or 1 after telling what errors a headless run logged.
    int CheckLoggedErrors();

    ApplicationOptions _options;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<FrameLoop> _loop;
    std::unique_ptr<ScriptPlayer> _script;
    std::unique_ptr<Monkey> _monkey;
    std::vector<std::filesystem::path> _dueScreenshots;
    std::vector<std::function<void()>> _shutdownCallbacks;
    DrawList _drawList;
    // Errors and exceptions logged during the run, from any thread: how many, and the first few.
    std::mutex _loggedErrorsMutex;
    std::vector<std::string> _loggedErrors;
    std::size_t _loggedErrorCount = 0;
    int _logListener = 0;
    Color _clearColor = Color::FromRgb(0xF2F3F7);
    std::string _windowTitle;
    std::filesystem::path _windowIcon;
    std::chrono::nanoseconds _framePeriod{};
    std::uint32_t _wakeEvent = 0;
    // Set while a wake-up event is queued, so that a busy worker does not flood the queue.
    std::atomic<bool> _wakePending{false};
    bool _presented = false;
    int _framesRun = 0;
    int _windowScreenshots = 0;
    bool _quitRequested = false;
    bool _sdlStarted = false;
};

}  // namespace engine
