#pragma once
// A curve through keyframes, as designers draw easing curves in settings assets. Between two keys
// it interpolates linearly or by the keys' tangents (cubic Hermite); before the first key and after
// the last it holds their values. An infinite tangent holds the left key's value up to the next
// key.

#include <vector>

namespace engine {

class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at this key
        float outTangent = 0.0f;  // slope leaving this key
    };
    enum class Interpolation { Linear, Hermite };

    AnimationCurve() = default;
    // Sorts the keys by time. Keys with a non-finite time or value, or a NaN tangent, are dropped
    // with a warning in the log.
    explicit AnimationCurve(std::vector<Key> keys,
                            Interpolation interpolation = Interpolation::Hermite);

    // An empty curve gives 0.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    Interpolation GetInterpolation() const { return _interpolation; }

private:
    std::vector<Key> _keys;
    Interpolation _interpolation = Interpolation::Hermite;
};

}  // namespace engine
