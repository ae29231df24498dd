#pragma once
// Lets whatever changes over time without input keep the frames coming in a window that otherwise
// rests between events: a particle burst in flight, a scroll view gliding or springing back.
// Asked for during a frame, it holds for the next frame only. Main thread only.

namespace engine {

class FrameDemand {
public:
    static void RequestNextFrame() { _requested = true; }
    // Whether a frame was asked for since the last call; forgets the request.
    static bool Take() {
        const bool requested = _requested;
        _requested = false;
        return requested;
    }

private:
    static inline bool _requested = false;
};

}  // namespace engine
