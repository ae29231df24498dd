#pragma once
// One frame of the engine, in a fixed order:
//   time advances -> main-thread work posted by other threads (MainThreadDispatcher::Instance)
//   -> BeforeUpdate hooks (input) -> Start of new components -> Update
//   -> waiting coroutines resume (TaskScheduler::Instance) -> AfterUpdate hooks (tweens)
//   -> LateUpdate -> BeforeRender hooks (layout) -> Render hooks -> end-of-frame callbacks
//   -> deferred destroys.
// Main thread only.

#include <functional>
#include <vector>

namespace engine {

class Scene;

enum class FramePhase { BeforeUpdate, AfterUpdate, BeforeRender, Render };

class FrameLoop {
public:
    explicit FrameLoop(Scene& scene) : _scene(scene) {}

    Scene& GetScene() const { return _scene; }
    void Step(float unscaledDeltaSeconds);

    // Persistent hook for a phase, run every frame in registration order.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);
    // Runs once, after this frame's rendering.
    void RunAtEndOfFrame(std::function<void()> callback);

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> callback;
    };
    void RunHooks(FramePhase phase);

    Scene& _scene;
    std::vector<Hook> _hooks;
    std::vector<std::function<void()>> _endOfFrame;
    int _nextHookId = 1;
};

}  // namespace engine
