/*
 * Runs a frame as a fixed sequence on the calling thread, with hooks and one-shot callbacks
 * slotted between the scene's passes. An exception from a hook or callback is reported and the
 * frame carries on.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledExceptions.h"

namespace engine {

void FrameLoop::Step(float unscaledDeltaSeconds) {
    Time::BeginFrame(unscaledDeltaSeconds);
    MainThreadDispatcher::Instance().Drain();
    RunHooks(FramePhase::BeforeUpdate);
    _scene.RunStarts();
    _scene.RunUpdate();
    TaskScheduler::Instance().Tick();
    RunHooks(FramePhase::AfterUpdate);
    _scene.RunLateUpdate();
    RunHooks(FramePhase::BeforeRender);
    RunHooks(FramePhase::Render);
    std::vector<std::function<void()>> endOfFrame;
    // Emptying the member first means a callback queued by one of these waits for the next Step
    // instead of extending this loop.
    endOfFrame.swap(_endOfFrame);
    for (auto& callback : endOfFrame) {
        try {
            callback();
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }
    _scene.FlushDestroyed();
}

int FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = _nextHookId++;
    _hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    std::erase_if(_hooks, [id](const Hook& hook) { return hook.id == id; });
}

void FrameLoop::RunAtEndOfFrame(std::function<void()> callback) {
    _endOfFrame.push_back(std::move(callback));
}

void FrameLoop::RunHooks(FramePhase phase) {
    // The size is read again each time, so a hook added for this phase by a running hook still
    // runs in this pass.
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i].phase != phase) {
            continue;
        }
        // Called through a copy, since the hook may add or remove hooks and so move or destroy the
        // stored one.
        auto callback = _hooks[i].callback;
        try {
            callback();
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }
}

}  // namespace engine
