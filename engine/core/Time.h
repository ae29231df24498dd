#pragma once
// Frame time of the main loop. Scaled time stops at time scale 0; unscaled time never does.
// Main thread only.

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double TimeSinceStart() { return _time; }
    static double UnscaledTimeSinceStart() { return _unscaledTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static std::uint64_t FrameCount() { return _frameCount; }

    // Called by the frame loop once at the start of every frame.
    static void BeginFrame(float unscaledDelta) {
        _unscaledDeltaTime = unscaledDelta;
        _deltaTime = unscaledDelta * _timeScale;
        _time += _deltaTime;
        _unscaledTime += unscaledDelta;
        ++_frameCount;
    }
    static void Reset() {
        _deltaTime = _unscaledDeltaTime = 0.0f;
        _time = _unscaledTime = 0.0;
        _timeScale = 1.0f;
        _frameCount = 0;
    }

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline float _timeScale = 1.0f;
    static inline std::uint64_t _frameCount = 0;
};

}  // namespace engine
