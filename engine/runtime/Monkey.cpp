/*
 * Turns draws from one seeded generator into calls on Input. Each frame first settles the back
 * key, then may turn the wheel, then starts a gesture or moves the running one on. All of these
 * share the generator, so adding, dropping or reordering a draw changes the rest of the run for a
 * given seed.
 */
#include "engine/runtime/Monkey.h"

#include "engine/core/Input.h"

namespace engine {
namespace {
constexpr double WheelChancePerFrame = 0.3;
constexpr double BackChancePerFrame = 0.01;
constexpr float LongestWheelTurn = 4.0f;
}  // namespace

Monkey::Monkey(std::uint64_t seed, Vector2 screenSize) : _random(seed), _screenSize(screenSize) {}

double Monkey::Fraction() {
    // The top 53 bits, so the sequence is the same with every standard library.
    return static_cast<double>(_random() >> 11) * 0x1.0p-53;
}

int Monkey::Between(int least, int most) {
    // Between(2, 6) takes the remainder by 5, so 0 to 4, and adds 2. `most` must not be below
    // `least`, or the divisor could become zero.
    return least + static_cast<int>(_random() % static_cast<std::uint64_t>(most - least + 1));
}

Vector2 Monkey::AnyPoint() {
    return {static_cast<float>(Fraction() * _screenSize.x),
            static_cast<float>(Fraction() * _screenSize.y)};
}

void Monkey::StartGesture() {
    const double pick = Fraction();
    _from = AnyPoint();
    _frameInGesture = 0;
    if (pick < 0.4) {
        _gesture = Gesture::Tap;
        _to = _from;
        _gestureFrames = 1;
        ++_sent.taps;
    } else if (pick < 0.7) {
        _gesture = Gesture::Drag;
        _to = AnyPoint();
        _gestureFrames = Between(2, 6);
        ++_sent.drags;
    } else {
        // Far and fast: two frames across most of the screen, so scroll views glide.
        _gesture = Gesture::Fling;
        const float direction = Fraction() < 0.5 ? 1.0f : -1.0f;
        _to = {_from.x, _from.y + direction * _screenSize.y * 0.6f};
        _gestureFrames = 2;
        ++_sent.flings;
    }
    Input::PressPointer(_from);
}

void Monkey::ContinueGesture() {
    ++_frameInGesture;
    // A drag of 4 frames moves to 0.25, 0.5 and 0.75 of the way, and the fourth call releases at
    // `_to`. A tap has 1 frame, so it releases in the frame after its press.
    const float t = static_cast<float>(_frameInGesture) / static_cast<float>(_gestureFrames);
    if (_frameInGesture >= _gestureFrames) {
        Input::ReleasePointer(_to);
        _gesture = Gesture::None;
    } else {
        Input::SetPointerPosition(Vector2::Lerp(_from, _to, t));
    }
}

void Monkey::BeginFrame() {
    // A held key is released in the next frame, without a draw for a new press.
    if (_backHeld) {
        Input::ReleaseKey(Key::Back);
        _backHeld = false;
    } else if (Fraction() < BackChancePerFrame) {
        Input::PressKey(Key::Back);
        _backHeld = true;
        ++_sent.backPresses;
    }
    if (Fraction() < WheelChancePerFrame) {
        const float turn = static_cast<float>((Fraction() * 2.0 - 1.0) * LongestWheelTurn);
        Input::AddWheel(Fraction() < 0.8 ? Vector2{0.0f, turn} : Vector2{turn, 0.0f});
        ++_sent.wheelTurns;
    }
    if (_gesture == Gesture::None) {
        StartGesture();
    } else {
        ContinueGesture();
    }
}

}  // namespace engine
