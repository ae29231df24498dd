/*
 * Plays a parsed script against the running program by feeding Input and by asking the scene and
 * the registered queries. BeginFrame runs the current step and goes on to the next in the same
 * frame as long as steps end without using the frame up; EndFrame, called after drawing, takes a
 * requested screenshot and ends that step. The step index, the started flag and the frame and
 * second counters carry a step across frames. A check that does not hold throws ScriptFailure,
 * while an unknown key or query name throws ScriptError.
 */
#include "engine/runtime/ScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/runtime/ScriptObjectInspector.h"
#include "engine/runtime/ScriptObjectPath.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Merges several lambdas into one object whose call operator is overloaded by step type, as
// std::visit needs. A step type added to the variant without a matching lambda does not compile.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// Names match exactly and in lower case, so "Tab" is unknown; "back" and "escape" give the same
// key.
std::optional<Key> KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys = {{"back", Key::Back},
                                                    {"escape", Key::Back},
                                                    {"enter", Key::Enter},
                                                    {"space", Key::Space},
                                                    {"left", Key::Left},
                                                    {"right", Key::Right},
                                                    {"up", Key::Up},
                                                    {"down", Key::Down},
                                                    {"r", Key::R},
                                                    {"tab", Key::Tab},
                                                    {"shift", Key::Shift},
                                                    {"pageup", Key::PageUp},
                                                    {"pagedown", Key::PageDown},
                                                    {"home", Key::Home},
                                                    {"end", Key::End},
                                                    {"backspace", Key::Backspace},
                                                    {"delete", Key::Delete},
                                                    {"ctrl", Key::Ctrl},
                                                    {"f5", Key::Refresh}};
    const auto found = keys.find(name);
    return found == keys.end() ? std::nullopt : std::optional<Key>(found->second);
}

// The keys of a name like "shift+tab", in the order they go down; none when one is unknown.
std::optional<std::vector<Key>> KeysNamed(const std::string& name) {
    std::vector<Key> keys;
    std::size_t start = 0;
    while (true) {
        const std::size_t plus = name.find('+', start);
        // For "shift+tab" the first pass takes five characters from 0 and the second starts at 6.
        // On the last name `plus` is npos and substr stops at the end of the string. A stray '+'
        // leaves an empty name, which is unknown.
        const std::optional<Key> key = KeyNamed(name.substr(start, plus - start));
        if (!key) {
            return std::nullopt;
        }
        keys.push_back(*key);
        if (plus == std::string::npos) {
            return keys;
        }
        start = plus + 1;
    }
}

std::string Shown(const ScriptObjectPath& path) {
    return ScriptParser::Shown(path.Text());
}

std::string InQuotes(const std::string& text) {
    return "\"" + ScriptParser::Shown(text) + "\"";
}

// Trims the six decimals of std::to_string: 2.500000 becomes "2.5 s", and 30.000000 becomes "30."
// and then "30 s".
std::string SecondsText(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + " s";
}
}  // namespace

ScriptPlayer::ScriptPlayer(Script script, float screenHeight, ScreenshotTaker takeScreenshot,
                           const Scene* scene)
    : _script(std::move(script)),
      _screenHeight(screenHeight),
      _takeScreenshot(std::move(takeScreenshot)),
      _scene(scene) {
    // Checks every key name before the run starts, so a misspelt key fails at once instead of
    // minutes in. The key step in BeginFrame relies on this when it dereferences the result of
    // KeysNamed.
    for (std::size_t i = 0; i < _script.steps.size(); ++i) {
        if (const auto* key = std::get_if<KeyStep>(&_script.steps[i]);
            key && !KeysNamed(key->name)) {
            throw ScriptError(_script.Location(i) + ": unknown key '" + key->name + "'");
        }
    }
}

// A second query under the same name replaces the first.
void ScriptPlayer::AddQuery(const std::string& name, Query query) {
    _queries[name] = std::move(query);
}

// Throws for the first step that names a query not yet added, so it belongs after the AddQuery
// calls. The message lists the names that are known.
void ScriptPlayer::CheckQueries() const {
    for (std::size_t i = 0; i < _script.steps.size(); ++i) {
        const auto* step = std::get_if<ExpectQueryStep>(&_script.steps[i]);
        if (!step || _queries.contains(step->query)) {
            continue;
        }
        std::string known;
        for (const auto& [name, query] : _queries) {
            known += ", " + name;
        }
        throw ScriptError(_script.Location(i) + ": nothing to expect called '" +
                          ScriptParser::Shown(step->query) + "' (expect visible, hidden, text" +
                          known + ")");
    }
}

// Takes the location from the current index, so a step must fail before it calls NextStep, or the
// message would point at the following line.
void ScriptPlayer::Fail(const std::string& expected, const std::string& found) const {
    throw ScriptFailure(_script.Location(_index) + ": expected " + expected + ", found " + found);
}

// Returns a reference because a missing scene or object ends in Fail, which throws; `expected` is
// there for that message.
GameObject& ScriptPlayer::Find(const ScriptObjectPath& path, const std::string& expected) const {
    if (!_scene) {
        Fail(expected, "no scene to look in");
    }
    std::string problem;
    GameObject* object = path.Find(*_scene, &problem);
    if (!object) {
        Fail(expected, problem);
    }
    return *object;
}

// Returns whether the step uses up this frame. It presses in the first frame, releases in the
// second, and in the third hands over to the next step within that same frame.
bool ScriptPlayer::RunTapObject(const TapObjectStep& step) {
    if (_framesInStep == 0) {
        const std::string expected = Shown(step.path) + " visible and taking touches";
        GameObject& object = Find(step.path, expected);
        std::string whyHidden;
        const std::optional<Rect> part = ScriptObjectInspector::VisiblePart(object, &whyHidden);
        if (!part) {
            Fail(expected, whyHidden);
        }
        // Kept for the release, so press and release share one point even if the object moves or
        // vanishes in between.
        _tapPoint = part->Center();
        if (auto why = ScriptObjectInspector::WhyNotTouchable(object, _tapPoint)) {
            Fail(expected, *why);
        }
        Input::PressPointer(_tapPoint);
        return true;
    }
    if (_framesInStep == 1) {
        Input::ReleasePointer(_tapPoint);
        return true;
    }
    NextStep();
    return false;
}

bool ScriptPlayer::RunWaitVisible(const WaitVisibleStep& step) {
    const std::string expected = Shown(step.path) + " visible within " + SecondsText(step.seconds);
    std::string problem;
    // Looks the object up afresh on each frame, since it may not exist yet or may be replaced
    // while waiting. A path that leads nowhere is waited for just like a hidden object, and
    // `problem` holds the latest reason.
    GameObject* object = _scene ? step.path.Find(*_scene, &problem) : nullptr;
    if (object && ScriptObjectInspector::VisiblePart(*object, &problem)) {
        NextStep();
        return false;
    }
    // Tested after the look-up, so even a limit of 0 seconds gives the object one chance.
    if (_secondsInStep >= step.seconds) {
        Fail(expected, _scene ? problem : "no scene to look in");
    }
    return true;
}

void ScriptPlayer::RunExpectVisible(const ExpectVisibleStep& step) const {
    const std::string expected = Shown(step.path) + (step.visible ? " visible" : " hidden");
    // The object must exist even when it is expected to be hidden; a path that leads nowhere fails
    // both forms.
    GameObject& object = Find(step.path, expected);
    std::string whyHidden;
    const bool visible = ScriptObjectInspector::VisiblePart(object, &whyHidden).has_value();
    if (visible != step.visible) {
        Fail(expected, visible ? "it visible" : whyHidden);
    }
}

void ScriptPlayer::RunExpectTouchable(const ExpectTouchableStep& step) const {
    const std::string expected =
        Shown(step.path) + (step.touchable ? " taking touches" : " visible and not taking touches");
    GameObject& object = Find(step.path, expected);
    std::string whyHidden;
    const std::optional<Rect> part = ScriptObjectInspector::VisiblePart(object, &whyHidden);
    if (!part) {
        Fail(expected, whyHidden);
    }
    // Aims at the centre of the visible part, as a scripted object tap does, so a half-clipped
    // button is judged by what is left of it.
    const std::optional<std::string> why =
        ScriptObjectInspector::WhyNotTouchable(object, part->Center());
    if (step.touchable && why) {
        Fail(expected, *why);
    }
    if (!step.touchable && !why) {
        Fail(expected, "a touch at its centre reaching it");
    }
}

void ScriptPlayer::RunExpectFocused(const ExpectFocusedStep& step) const {
    const std::string expected = Shown(step.path) + " focused";
    GameObject& object = Find(step.path, expected);
    const GameObject* focused = KeyboardFocus::Instance().Focused();
    // The focus must be on this very object; focus on one of its children does not count.
    if (focused != &object) {
        Fail(expected,
             focused ? "the focus on " + ScriptObjectPath::Of(*focused) : "nothing focused");
    }
}

void ScriptPlayer::RunExpectText(const ExpectTextStep& step) const {
    const std::string expected = Shown(step.path) + " to read " + InQuotes(step.text);
    GameObject& object = Find(step.path, expected);
    const Text* label = object.GetComponent<Text>();
    if (!label) {
        Fail(expected, "no label on it");
    }
    if (label->GetText() != step.text) {
        Fail(expected, InQuotes(label->GetText()));
    }
}

void ScriptPlayer::RunExpectQuery(const ExpectQueryStep& step) const {
    // at() throws for an unknown name, which is why BeginFrame checks the name first.
    const std::string value = _queries.at(step.query)();
    if (value != step.value) {
        Fail(ScriptParser::Shown(step.query) + " " + InQuotes(step.value), InQuotes(value));
    }
}

// Clears only the flag; BeginFrame resets the counters when it sees that the new step has not
// started.
void ScriptPlayer::NextStep() {
    ++_index;
    _stepStarted = false;
}

// Call once per frame, before the program reads its input. The time passed in drives timed drags
// and waits, except the wait for a file, which reads its own clock.
void ScriptPlayer::BeginFrame(float unscaledDeltaSeconds) {
    // Steps that take no frame of their own run back to back.
    while (!IsFinished() && !_quit) {
        // On its first pass a step sees 0 frames and 0 seconds, because the time of the frame it
        // starts in belongs to what came before.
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
                    // 'wait frames 3' holds the passes counted 0, 1 and 2 and moves on at 3; 'wait
                    // frames 0' takes no frame.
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
                    // Press and release fall in separate frames so that the program sees the
                    // pointer down for one whole frame.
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
                        // The division cannot be by zero, as this branch needs a time below the
                        // duration. With 0.5 s and frames of 0.25 s, the second frame gives t =
                        // 0.5, the middle of the drag.
                        const float t = static_cast<float>(_secondsInStep / duration);
                        Input::SetPointerPosition(ToUi(Vector2::Lerp(step.from, step.to, t)));
                    } else if (step.hold && _framesInStep > 0 &&
                               Input::PointerPosition() != ToUi(step.to)) {
                        // Interpolation stops short of the end, so a held drag gets one more move
                        // to land exactly on `to`. The step ends once the pointer is there, still
                        // down.
                        Input::SetPointerPosition(ToUi(step.to));
                    } else if (!step.hold && Input::IsPointerHeld()) {
                        // The release lands on `to` itself. The step ends on a later pass, when
                        // the pointer is no longer held.
                        Input::ReleasePointer(ToUi(step.to));
                    } else {
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const TapObjectStep& step) { consumesFrame = RunTapObject(step); },
                [&](const WaitVisibleStep& step) { consumesFrame = RunWaitVisible(step); },
                [&](const ExpectVisibleStep& step) {
                    // The check throws on failure, so reaching the next lines means it passed. It
                    // takes no frame, and several expectations in a row all see the same state.
                    RunExpectVisible(step);
                    consumesFrame = false;
                    NextStep();
                },
                [&](const ExpectTouchableStep& step) {
                    RunExpectTouchable(step);
                    consumesFrame = false;
                    NextStep();
                },
                [&](const ExpectFocusedStep& step) {
                    RunExpectFocused(step);
                    consumesFrame = false;
                    NextStep();
                },
                [&](const ExpectTextStep& step) {
                    RunExpectText(step);
                    consumesFrame = false;
                    NextStep();
                },
                [&](const ExpectQueryStep& step) {
                    // Turns a query that was never added into a ScriptError with its line, for a
                    // caller that did not run CheckQueries beforehand.
                    if (!_queries.contains(step.query)) {
                        CheckQueries();
                    }
                    RunExpectQuery(step);
                    consumesFrame = false;
                    NextStep();
                },
                [&](const BackStep&) {
                    if (_framesInStep == 0) {
                        Input::PressKey(Key::Back);
                    } else {
                        // The release ends the step without using the frame, so the step that
                        // follows starts in the same frame.
                        Input::ReleaseKey(Key::Back);
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const KeyStep& step) {
                    const std::vector<Key> keys = *KeysNamed(step.name);
                    const bool press = step.action == KeyAction::Hold ||
                                       (step.action == KeyAction::Tap && _framesInStep == 0);
                    for (Key key : keys) {
                        press ? Input::PressKey(key) : Input::ReleaseKey(key);
                    }
                    // A tap waits one frame between press and release, whereas a hold or a release
                    // acts and moves on at once. A tap's second pass has `press` false and ends
                    // here as well.
                    if (!press || step.action == KeyAction::Hold) {
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const ScreenshotStep&) {
                    // Taken after this frame has drawn; the step ends then.
                    _screenshotDue = true;
                },
                [&](const TypeStep& step) {
                    // The text is added on the first pass only, and the step then holds that frame
                    // so the program can take the text in before the next step runs.
                    if (_framesInStep == 0) {
                        Input::AddText(step.text);
                    } else {
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const WaitFileStep& step) {
                    const auto now = std::chrono::steady_clock::now();
                    // Restarts the clock for each wait, as the member is shared by all file waits.
                    if (_framesInStep == 0) {
                        _fileWaitStart = now;
                    }
                    std::error_code error;
                    // With an error code passed in, a failed look-up does not throw but counts as
                    // "not there yet", and is tried again until the time is up.
                    if (std::filesystem::exists(step.path, error)) {
                        consumesFrame = false;
                        NextStep();
                    } else if (std::chrono::duration<double>(now - _fileWaitStart).count() >=
                               step.seconds) {
                        Fail(step.path.string() + " within " + SecondsText(step.seconds),
                             "no such file");
                    } else {
                        // The other process needs the time, not this one's frames.
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                },
                [&](const LiftStep&) {
                    if (_framesInStep == 0) {
                        // Releases where the pointer already is, so the lift adds no movement to
                        // the drag. The step uses one frame.
                        Input::ReleasePointer(Input::PointerPosition());
                    } else {
                        consumesFrame = false;
                        NextStep();
                    }
                },
                [&](const QuitStep&) {
                    // Leaves `consumesFrame` true, which ends this call, and `_quit` keeps later
                    // calls from running the steps that remain.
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

// Must follow the drawing of the frame whose BeginFrame asked for the picture. Without this call
// the screenshot step never ends and the script stays on it.
void ScriptPlayer::EndFrame() {
    if (!_screenshotDue) {
        return;
    }
    _screenshotDue = false;
    // The index still points at the screenshot step, because that step uses up its frame and
    // leaves NextStep to this method.
    const auto& step = std::get<ScreenshotStep>(_script.steps[_index]);
    // With no screenshot taker the step is passed over and the script goes on.
    if (_takeScreenshot) {
        _takeScreenshot(step.file);
    }
    NextStep();
}

}  // namespace engine
