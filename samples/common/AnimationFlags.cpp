/*
 * Holds the names of true flags in a set, and fired triggers in a list that keeps order and
 * repeats.
 */
#include "samples/common/AnimationFlags.h"

namespace samples {

void AnimationFlags::SetBool(const std::string& name, bool value) {
    if (value) {
        _flags.insert(name);
    } else {
        _flags.erase(name);
    }
}

void AnimationFlags::SetTrigger(const std::string& name) {
    // Stored before the raise, so listeners already find the name in FiredTriggers.
    _fired.push_back(name);
    OnTrigger.Raise(name);
}

}  // namespace samples
