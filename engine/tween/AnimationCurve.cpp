/*
 * Cleans and sorts keyframes once, in the constructor, so that Evaluate can find the two keys
 * around a time by binary search and blend between them.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Infinite tangents are let through because Evaluate reads them as a hold. A NaN time has to go
// before sorting, since it would break the ordering that the sort needs.
bool IsUsable(const AnimationCurve::Key& key) {
    return std::isfinite(key.time) && std::isfinite(key.value) && !std::isnan(key.inTangent) &&
           !std::isnan(key.outTangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys, Interpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {
    const auto dropped = std::erase_if(_keys, [](const Key& key) { return !IsUsable(key); });
    if (dropped > 0) {
        Log::Warning("AnimationCurve: dropped " + std::to_string(dropped) +
                     " key(s) with a non-finite time, value or tangent");
    }
    // Keys with equal times keep their given order and make a jump: with values 2 and 5 both at
    // time 1, the curve approaches 2 and gives 5 from time 1 on.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    if (next == _keys.begin()) {
        return _keys.front().value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    const Key& left = *(next - 1);
    const Key& right = *next;
    // Never zero: upper_bound ensures left.time <= time < right.time, even among keys with equal
    // times.
    const float span = right.time - left.time;
    const float s = (time - left.time) / span;
    // Linear curves ignore tangents, infinite ones included.
    if (_interpolation == Interpolation::Linear) {
        return left.value + (right.value - left.value) * s;
    }
    if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) {
        return left.value;
    }
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. From
    // (0, 0) to (2, 1) with flat tangents, time 1 gives s = 0.5, h01 = 0.5 and a result of 0.5.
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value +
           h11 * span * right.inTangent;
}

}  // namespace engine
