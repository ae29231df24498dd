#include "engine/runtime/ScriptPlayer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Input.h"
#include "engine/runtime/ScriptParser.h"

namespace engine {
namespace {
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

std::optional<Key> KeyNamed(const std::string& name) {
    if (name == "back" || name == "escape")
        return Key::Back;
    if (name == "enter")
        return Key::Enter;
    if (name == "space")
        return Key::Space;
    if (name == "left")
        return Key::Left;
    if (name == "right")
        return Key::Right;
    if (name == "up")
        return Key::Up;
    if (name == "down")
        return Key::Down;
    return std::nullopt;
}
}  // namespace

ScriptPlayer::ScriptPlayer(Script script, float screenHeight, ScreenshotTaker takeScreenshot)
    : _script(std::move(script)),
      _screenHeight(screenHeight),
      _takeScreenshot(std::move(takeScreenshot)) {
    for (std::size_t i = 0; i < _script.steps.size(); ++i) {
        if (const auto* key = std::get_if<KeyStep>(&_script.steps[i]);
            key && !KeyNamed(key->name)) {
            throw ScriptError(_script.Location(i) + ": unknown key '" + key->name + "'");
        }
    }
}

void ScriptPlayer::NextStep() {
    ++_index;
    _stepStarted = false;
}

void ScriptPlayer::BeginFrame(float unscaledDeltaSeconds) {
    // Steps that take no frame of their own run back to back.
    while (!IsFinished() && !_quit) {
        const bool starting = !_stepStarted;
        if (starting) {
            _stepStarted = true;
            _framesInStep = 0;
            _secondsInStep = 0.0;
        } else {
            ++_framesInStep;
            _secondsInStep += unscaledDeltaSeconds;
        }
        bool consumesFrame = true;
        std::visit(
            Overloaded{
                [&](const WaitFramesStep& step) {
                    consumesFrame = _framesInStep < step.frames;
                    if (!consumesFrame)
                        NextStep();
                },
                [&](const WaitSecondsStep& step) {
                    consumesFrame = _secondsInStep < step.seconds;
                    if (!consumesFrame)
                        NextStep();
                },
                [&](const TapStep& step) {
                    if (_framesInStep == 0) {
                        Input::PressPointer(ToUi(step.position));
                    } else if (_framesInStep == 1) {
                        Input::ReleasePointer(ToUi(step.position));
                    } else {
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const DragStep& step) {
                    const double duration = std::max(step.seconds, 0.0f);
                    if (_framesInStep == 0) {
                        Input::PressPointer(ToUi(step.from));
                    } else if (_secondsInStep < duration) {
                        const float t = static_cast<float>(_secondsInStep / duration);
                        Input::SetPointerPosition(ToUi(Vector2::Lerp(step.from, step.to, t)));
                    } else if (Input::IsPointerHeld()) {
                        Input::ReleasePointer(ToUi(step.to));
                    } else {
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const BackStep&) {
                    if (_framesInStep == 0) {
                        Input::PressKey(Key::Back);
                    } else {
                        Input::ReleaseKey(Key::Back);
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const KeyStep& step) {
                    const Key key = *KeyNamed(step.name);
                    if (_framesInStep == 0) {
                        Input::PressKey(key);
                    } else {
                        Input::ReleaseKey(key);
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const ScreenshotStep&) {
                    // Taken after this frame has drawn; the step ends then.
                    _screenshotDue = true;
                },
                [&](const QuitStep&) {
                    _quit = true;
                    NextStep();
                },
            },
            _script.steps[_index]);
        if (consumesFrame) {
            return;
        }
    }
}

void ScriptPlayer::EndFrame() {
    if (!_screenshotDue) {
        return;
    }
    _screenshotDue = false;
    const auto& step = std::get<ScreenshotStep>(_script.steps[_index]);
    if (_takeScreenshot) {
        _takeScreenshot(step.file);
    }
    NextStep();
}

}  // namespace engine
