#pragma once
// Random input for soak runs: taps, drags, flings, wheel turns and back presses anywhere on the
// screen, the same sequence for the same seed (it never reads the clock). The application calls
// BeginFrame before each frame. One pointer gesture runs at a time; wheel turns and back presses
// come between and during them. Main thread only.

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Monkey {
public:
    struct Events {
        int taps = 0;
        int drags = 0;
        int flings = 0;
        int wheelTurns = 0;
        int backPresses = 0;
        int Total() const { return taps + drags + flings + wheelTurns + backPresses; }
    };

    // `screenSize` in UI pixels.
    Monkey(std::uint64_t seed, Vector2 screenSize);

    void BeginFrame();
    const Events& Sent() const { return _sent; }

private:
    enum class Gesture { None, Tap, Drag, Fling };

    // Uniform in [0, 1).
    double Fraction();
    // Uniform whole number in [least, most].
    int Between(int least, int most);
    Vector2 AnyPoint();
    void StartGesture();
    void ContinueGesture();

    std::mt19937_64 _random;
    Vector2 _screenSize;
    Events _sent;
    Gesture _gesture = Gesture::None;
    Vector2 _from;
    Vector2 _to;
    int _gestureFrames = 0;
    int _frameInGesture = 0;
    bool _backHeld = false;
};

}  // namespace engine
