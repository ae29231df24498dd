/*
 * Takes a program from set-up to its exit code. Run prepares the process-wide services, opens a
 * window or an offscreen renderer, has the scene built and then repeats frames until ShouldStop
 * ends them. A frame takes its input, steps the loop, saves the screenshots that are due and
 * presents the picture. A headless run has a fixed clock and can wait for background work; a
 * window run follows real time and may rest between frames. Errors logged during Run are collected
 * by a listener and make a headless run return 1. The destructor takes things down in order, also
 * after a failed start.
 */
#include "engine/runtime/Application.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/NativeMessageBox.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/ProcessSignals.h"
#include "engine/platform/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMeasurer.h"
#include "engine/runtime/FrameRest.h"
#include "engine/runtime/Monkey.h"
#include "engine/runtime/SceneFrameHooks.h"
#include "engine/runtime/ScriptParser.h"
#include "engine/runtime/ScriptPlayer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// Headless game time depends on the number of frames alone: the default 60 frames are one second.
constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;
// Caps the step of the game clock and is also handed to FrameRest::After. After a rest of three
// seconds the game moves on by 0.1 s.
constexpr float LongestWindowFrameSeconds = 0.1f;
constexpr int DefaultHeadlessFrames = 60;
constexpr std::chrono::seconds LongestHeadlessWorkWait{60};
constexpr int UnknownRefreshRate = 60;
constexpr std::size_t LoggedErrorsListed = 20;
constexpr std::size_t LongestListedError = 400;

// The keys the engine knows; letters stand in for the arrows (WASD) as games expect.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
        case SDLK_a:
            return Key::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return Key::Right;
        case SDLK_UP:
        case SDLK_w:
            return Key::Up;
        case SDLK_DOWN:
        case SDLK_s:
            return Key::Down;
        case SDLK_r:
            return Key::R;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Ctrl;
        case SDLK_F5:
            return Key::Refresh;
        default:
            return std::nullopt;
    }
}

// Held down, the keys that move the focus or scroll act again at the system's repeat rate.
bool RepeatsWhenHeld(Key key) {
    switch (key) {
        case Key::Tab:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::PageUp:
        case Key::PageDown:
            return true;
        default:
            return false;
    }
}

// Keys that type a character into a text field rather than stand in for a game key.
bool TypesText(SDL_Keycode code) {
    // SDL's letter keycodes are the ASCII codes, hence the range test. Digits and punctuation are
    // not listed because KeyOf maps none of them to a game key, so nothing has to be held back.
    return code == SDLK_SPACE || (code >= SDLK_a && code <= SDLK_z);
}

// The platform shows its input method (and on a phone its keyboard) only while a field wants it.
void FollowTextInputWish() {
    const bool wanted = Input::IsTextInputWanted();
    // Compares the wish with SDL's actual state, so that input is started or stopped on a change
    // and not again in each frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void PasteClipboard() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return;
    }
    if (char* text = SDL_GetClipboardText()) {
        Input::AddText(text);
        SDL_free(text);
    }
}
}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {}

Application::~Application() {
    // Workers may still post; nothing may push SDL events once SDL is gone.
    MainThreadDispatcher::Instance().SetWakeHandler({});
    // After a normal run the list has already been worked off; this call serves runs that ended by
    // an error, while scene and renderer still exist.
    RunShutdownCallbacks();
    if (_logListener != 0) {
        Log::RemoveListener(_logListener);
    }
    // The script player and the loop were given the scene, so both go before it.
    _script.reset();
    _monkey.reset();
    // Waiting coroutines may belong to scene components; they go first, never resumed.
    TaskScheduler::Instance().Clear();
    _loop.reset();
    // The scene's components may hold textures and sounds: they go before the media systems.
    _scene.reset();
    // The measurer and the renderer were given plain pointers to the font library, so both let go
    // of it before it is destroyed.
    TextMeasurer::SetCurrent(nullptr);
    _renderer.reset();
    _fonts.reset();
    AudioSystem::Shutdown();
    if (_sdlStarted) {
        SDL_Quit();
    }
}

void Application::SetUpPlatform() {
    ProcessSignals::SetUp();
    MainThread::SetCurrent();
    Time::Reset();
    Input::Reset();
    Platform::SetHeadless(_options.mode == RunMode::Headless);
    // Both path settings come before Prefs::Open, whose file lies under the persistent data path.
    if (!_options.appFolderName.empty()) {
        Paths::SetAppFolderName(_options.appFolderName);
    }
    if (_options.dataDir) {
        Paths::SetPersistentDataPath(*_options.dataDir);
    }
    Prefs::Open(Paths::PersistentDataPath() / "prefs.json");
    Analytics::InstallAsUnhandledExceptionReporter();
    Screen::SetSize({_options.screenWidth, _options.screenHeight});
    if (_options.safeArea) {
        Screen::SetSafeArea(*_options.safeArea);
    }
    Canvas::SetScreenSize(
        {static_cast<float>(_options.screenWidth), static_cast<float>(_options.screenHeight)});
    if (_options.language) {
        DeviceLanguage::Override(*_options.language);
    }
}

// A video system that cannot start throws, which Run turns into exit code 1. A missing icon or
// font does not stop the start: the icon costs a warning, the fonts an error in the log, which
// still makes a headless run return 1 at its end.
void Application::OpenOutput() {
    const Vector2 design{static_cast<float>(_options.screenWidth),
                         static_cast<float>(_options.screenHeight)};
    if (_options.mode == RunMode::Headless) {
        _renderer = Renderer::CreateOffscreen(design, _options.renderScale);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("cannot start the video system: ") +
                                     SDL_GetError());
        }
        _sdlStarted = true;
        std::shared_ptr<Texture> icon;
        if (!_windowIcon.empty()) {
            try {
                icon = ImageDecoder::LoadFile(_windowIcon);
            } catch (const std::exception& error) {
                Log::Warning(std::string("the window has no icon: ") + error.what());
            }
        }
        _renderer = Renderer::CreateWindowed({_windowTitle, design, {}, icon});
        const int refreshRate = _renderer->RefreshRate();
        // At 60 Hz this is 16,666,666 ns. A rate of 0 or less counts as unknown and is taken as
        // 60, which also avoids a division by zero.
        _framePeriod = std::chrono::nanoseconds(
            1'000'000'000LL / (refreshRate > 0 ? refreshRate : UnknownRefreshRate));
        // Work posted from other threads (a decoded picture, a finished copy) wakes a resting
        // window.
        _wakeEvent = SDL_RegisterEvents(1);
        // SDL_RegisterEvents returns the largest Uint32 value when it has no event type left; no
        // handler is set then.
        if (_wakeEvent != std::numeric_limits<std::uint32_t>::max()) {
            MainThreadDispatcher::Instance().SetWakeHandler([this] {
                // The handler may run on a worker thread, so the flag is exchanged atomically: of
                // ten posts before the next poll, only the first pushes an event. PollWindowEvents
                // clears the flag when it takes that event.
                if (!_wakePending.exchange(true)) {
                    SDL_Event wake{};
                    wake.type = _wakeEvent;
                    SDL_PushEvent(&wake);
                }
            });
        }
        AudioSystem::Initialize();
    }
    try {
        _fonts = FontLibrary::Load();
        _renderer->SetFonts(_fonts.get());
        TextMeasurer::SetCurrent(_fonts.get());
    } catch (const std::exception& error) {
        Log::Error(std::string("text will not be drawn: ") + error.what());
    }
}

// The hooks run inside the loop's Step, so renderer and scene must exist by then. The Render hook
// does not present: StepFrame does so after the loop, once the screenshots have been taken.
void Application::InstallFrameHooks() {
    InstallSceneFrameHooks(*_loop, *_scene);
    _loop->AddHook(FramePhase::Render, [this] {
        _drawList.Clear();
        Canvas::BuildDrawList(*_scene, _drawList);
        _renderer->BeginFrame(_clearColor);
        _renderer->Render(_drawList);
    });
}

// Stores the values only. OpenOutput reads them when it makes the window, before the scene builder
// runs, so a call from the builder comes too late to change the window.
void Application::SetWindowIdentity(std::string title, std::filesystem::path icon) {
    _windowTitle = std::move(title);
    _windowIcon = std::move(icon);
}

void Application::AddShutdownCallback(std::function<void()> callback) {
    _shutdownCallbacks.push_back(std::move(callback));
}

void Application::RunShutdownCallbacks() {
    // Moving the list out first lets a callback add another without disturbing the loop. It also
    // makes the destructor's call after a normal Run do nothing, unless a callback was added
    // since.
    std::vector<std::function<void()>> callbacks = std::move(_shutdownCallbacks);
    _shutdownCallbacks.clear();
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            // The remaining callbacks and the teardown still run.
            UnhandledExceptions::ReportCurrent();
        }
    }
}

void Application::AddScriptQuery(const std::string& name, std::function<std::string()> query) {
    // The player exists only in a scripted run, from just before the scene builder is called;
    // without it the query is dropped.
    if (_script) {
        _script->AddQuery(name, std::move(query));
    }
}

int Application::CheckLoggedErrors() {
    std::vector<std::string> errors;
    std::size_t count = 0;
    {
        std::lock_guard lock(_loggedErrorsMutex);
        errors = _loggedErrors;
        count = _loggedErrorCount;
    }
    if (count == 0 || _options.mode != RunMode::Headless) {
        return 0;
    }
    std::cerr << "error: the run logged " << count << (count == 1 ? " error:\n" : " errors:\n");
    for (const std::string& error : errors) {
        std::cerr << "  " << error.substr(0, LongestListedError)
                  << (error.size() > LongestListedError ? "…" : "") << "\n";
    }
    // The count goes beyond the errors kept: 25 logged with 20 kept end in "and 5 more".
    if (count > errors.size()) {
        std::cerr << "  … and " << count - errors.size() << " more\n";
    }
    return 1;
}

void Application::RequestScreenshot(std::filesystem::path file) {
    _dueScreenshots.push_back(std::move(file));
}

std::filesystem::path Application::NextWindowScreenshot() {
    // Numbered past what earlier runs saved, so no screenshot is ever overwritten.
    const std::filesystem::path folder = Paths::PersistentDataPath() / "screenshots";
    std::filesystem::path file;
    std::error_code error;
    // The counter goes on from the last number tried, so a second screenshot starts where the
    // first ended. With files 1 and 2 present, the first is screenshot-3.png. The error_code
    // overload of exists returns false on a failure instead of throwing.
    do {
        file = folder / ("screenshot-" + std::to_string(++_windowScreenshots) + ".png");
    } while (std::filesystem::exists(file, error));
    return file;
}

void Application::TakeDueScreenshots() {
    for (const auto& file : _dueScreenshots) {
        // A failure is logged and the next file still tried, unlike the run's own screenshot in
        // StepFrame, where it ends the run.
        try {
            _renderer->SaveScreenshot(file);
            Log::Info("screenshot saved: " + file.string());
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    _dueScreenshots.clear();
}

bool Application::PollWindowEvents() {
    bool any = false;
    FollowTextInputWish();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == _wakeEvent && _wakeEvent != 0) {
            // Cleared before the frame's work runs, so that a later post pushes a new event. A
            // wake does not count as input in the result.
            _wakePending = false;
            continue;
        }
        any = true;
        switch (event.type) {
            case SDL_QUIT:
                _quitRequested = true;
                break;
            case SDL_MOUSEMOTION:
                Input::SetPointerPosition(_renderer->WindowToDesign(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                const Vector2 point = _renderer->WindowToDesign(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    Input::PressPointer(point);
                } else {
                    Input::ReleasePointer(point);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::AddWheel({event.wheel.preciseX, event.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Keycode code = event.key.keysym.sym;
                const bool down = event.type == SDL_KEYDOWN;
                const bool typing = Input::IsTextInputWanted();
                // Must come before the test for typed text, which V would also pass. A key release
                // fails both tests and reaches ReleaseKey, so a key pressed before the field took
                // over is not left held.
                if (typing && down && code == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
                    PasteClipboard();
                } else if (typing && down && TypesText(code)) {
                    // Arrives as SDL_TEXTINPUT.
                } else if (const std::optional<Key> key = KeyOf(code)) {
                    if (down && event.key.repeat &&
                        (*key == Key::Backspace || *key == Key::Delete)) {
                        // A held Backspace or Delete deletes once per repeat.
                        Input::ReleaseKey(*key);
                        Input::PressKey(*key);
                    } else if (down && event.key.repeat && RepeatsWhenHeld(*key)) {
                        Input::RepeatKey(*key);
                    } else {
                        down ? Input::PressKey(*key) : Input::ReleaseKey(*key);
                    }
                } else if (code == SDLK_F12 && down && !event.key.repeat) {
                    RequestScreenshot(NextWindowScreenshot());
                } else if (code == SDLK_F9 && down && !event.key.repeat) {
                    _renderer->SetShowRedrawnAreas(!_renderer->ShowsRedrawnAreas());
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (Input::IsTextInputWanted()) {
                    Input::AddText(event.text.text);
                }
                break;
            case SDL_WINDOWEVENT:
                // Uncovered parts of the window need the picture again, though nothing changed.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    _renderer->ShowAgain();
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // SDL sends these events when the contents of render targets, or the device's
                // textures, are lost, so the earlier picture cannot be built on.
                _renderer->RedrawAll();
                break;
            default:
                break;
        }
    }
    return any;
}

void Application::WaitForNextFrame(bool hadInput,
                                   std::chrono::steady_clock::time_point frameStart) {
    FrameActivity activity;
    // Taken every frame, so that a request holds for one frame only.
    activity.frameRequested = FrameDemand::Take();
    activity.input = hadInput;
    activity.drew = _renderer->FrameChanged();
    activity.pictureSharpening = _renderer->ImprovesNextFrame();
    activity.scripted = _script != nullptr;
    activity.screenshotDue = !_dueScreenshots.empty();
    activity.pointerHeld = Input::IsPointerHeld();
    activity.tweens = TweenManager::Instance().ActiveCount();
    activity.workPosted = MainThreadDispatcher::Instance().HasPending();
    activity.nextResume = TaskScheduler::Instance().SecondsUntilNextResume();
    // Empty means the next frame is due at the normal rate, infinity that the wait lasts until an
    // event comes, and another number gives the seconds to wait at most.
    const std::optional<double> rest = FrameRest::After(activity, LongestWindowFrameSeconds);
    if (!rest) {
        // With vsync a presented frame has already waited for the display.
        if (!_renderer->HasVsync() || !_presented) {
            // Sleeps for what is left of the frame: 5 ms of work at 60 Hz leave about 11.7 ms. A
            // frame that took longer than its period goes on at once.
            std::this_thread::sleep_until(frameStart + _framePeriod);
        }
        return;
    }
    // Waits without taking the event, which the next frame reads.
    if (std::isinf(*rest)) {
        SDL_WaitEvent(nullptr);
    } else {
        // Rounded up so that the wait does not run out before its time: 0.0123 s gives 13 ms. The
        // minimum of 1 keeps a rest of 0 from being no wait at all.
        SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(*rest * 1000.0))));
    }
}

void Application::StepFrame(float unscaledDelta) {
    // Script and monkey begin before the loop steps, so that what they do falls into this same
    // step. The script's EndFrame comes after it and can make this frame the last.
    if (_script) {
        _script->BeginFrame(unscaledDelta);
    }
    if (_monkey) {
        _monkey->BeginFrame();
    }
    _loop->Step(unscaledDelta);
    if (_script) {
        _script->EndFrame();
        if (_script->QuitRequested() || _script->IsFinished()) {
            _quitRequested = true;
        }
    }
    // Counted before ShouldStop is asked, so with a limit of 60 the sixtieth frame is known as the
    // last and the run's screenshot shows it.
    ++_framesRun;
    if (_options.screenshot && ShouldStop()) {
        // The run's own screenshot must exist, so a failure ends the run as one.
        _renderer->SaveScreenshot(*_options.screenshot);
    }
    TakeDueScreenshots();
    _presented = _renderer->Present();
}

bool Application::ShouldStop() const {
    if (_quitRequested) {
        return true;
    }
    // A window ends on a quit request, and a script by finishing or asking to quit; the frame
    // limit holds for headless runs without a script.
    if (_options.mode != RunMode::Headless || _script) {
        return false;
    }
    return _framesRun >= _options.frames.value_or(DefaultHeadlessFrames);
}

int Application::Run(const SceneBuilder& buildScene) {
    // Added before anything else, so that errors during set-up count too. The lock is there
    // because a message may be logged on another thread.
    _logListener = Log::AddListener([this](LogLevel level, const std::string& message) {
        if (level >= LogLevel::Error) {
            std::lock_guard lock(_loggedErrorsMutex);
            // A window run may log the same error every frame; only the first few are kept.
            if (++_loggedErrorCount > LoggedErrorsListed) {
                // The count has already gone up, so the twentieth error is still stored and the
                // twenty-first only counted.
                return;
            }
            _loggedErrors.push_back((level == LogLevel::Error ? "[error] " : "[exception] ") +
                                    message);
        }
    });
    try {
        SetUpPlatform();
        std::optional<Script> script;
        if (_options.script) {
            // Parsed before OpenOutput, so a script that cannot be read ends the run without
            // opening a window.
            script = ScriptParser::ParseFile(*_options.script);
        }
        OpenOutput();
        _scene = std::make_unique<Scene>();
        _loop = std::make_unique<FrameLoop>(*_scene);
        InstallFrameHooks();
        if (script) {
            // Made before the scene builder runs, so that the builder can add queries;
            // CheckQueries follows once they are in.
            _script = std::make_unique<ScriptPlayer>(
                std::move(*script), static_cast<float>(_options.screenHeight),
                [this](const std::filesystem::path& file) { _renderer->SaveScreenshot(file); },
                _scene.get());
        }
        buildScene(*this);
        if (_script) {
            _script->CheckQueries();
        }
        if (_options.monkeySeed) {
            _monkey = std::make_unique<Monkey>(*_options.monkeySeed,
                                               Vector2{static_cast<float>(_options.screenWidth),
                                                       static_cast<float>(_options.screenHeight)});
        }
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        // The box needs the renderer to exist; failures before that appear on the error stream
        // alone.
        if (_options.mode == RunMode::Window && _renderer) {
            NativeMessageBox::Show("The app cannot start", error.what());
        }
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    while (!ShouldStop()) {
        Input::BeginFrame();
        float delta = HeadlessFrameSeconds;
        bool hadInput = false;
        const auto frameStart = Clock::now();
        if (_options.mode == RunMode::Window) {
            hadInput = PollWindowEvents();
            // A rest or a stall never makes the game clock jump.
            delta = std::min(std::chrono::duration<float>(frameStart - previous).count(),
                             LongestWindowFrameSeconds);
            previous = frameStart;
        }
        try {
            StepFrame(delta);
        } catch (const ScriptFailure& failure) {
            std::cerr << failure.what() << "\n";
            CheckLoggedErrors();
            return 1;
        } catch (const std::exception& error) {
            // A screenshot the run was asked for cannot be written.
            std::cerr << "error: " << error.what() << "\n";
            CheckLoggedErrors();
            return 1;
        }
        // These waits follow the step, so the next frame can use what was finished meanwhile. The
        // one for transfers is 16 ms, as the cast to whole milliseconds cuts off 16.67.
        if (_options.mode == RunMode::Headless && _options.waitForWork) {
            // The fixed clock waits for what other threads owe this frame, so that a run plays
            // out the same on a busy machine; only work that never ends lets it go on.
            if (!BackgroundWork::WaitUntilIdle(LongestHeadlessWorkWait)) {
                Log::Warning("work on other threads still runs after " +
                             std::to_string(LongestHeadlessWorkWait.count()) +
                             " s; the headless clock goes on without it");
            }
            // A transfer may take any time: the frame waits for it at most its own length, so
            // that the clock does not outrun real time while one runs (a script's waits are at
            // least real seconds then) and a stalled one never holds the frames.
            BackgroundWork::WaitForTransfers(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::duration<float>(HeadlessFrameSeconds)));
        } else if (_options.mode == RunMode::Window && !ShouldStop()) {
            // Skipped after the last frame, or a quit could first wait for another event.
            WaitForNextFrame(hadInput, frameStart);
        }
    }
    if (_monkey) {
        const Monkey::Events& sent = _monkey->Sent();
        Log::Info("monkey: " + std::to_string(sent.Total()) + " events in " +
                  std::to_string(_framesRun) + " frames (" + std::to_string(sent.taps) + " taps, " +
                  std::to_string(sent.drags) + " drags, " + std::to_string(sent.flings) +
                  " flings, " + std::to_string(sent.wheelTurns) + " wheel turns, " +
                  std::to_string(sent.backPresses) + " back presses)");
    }
    Prefs::Instance().SaveIfChanged();
    RunShutdownCallbacks();
    // Comes last, so that errors logged by the shutdown callbacks count too.
    return CheckLoggedErrors();
}

}  // namespace engine
