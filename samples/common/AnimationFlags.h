#pragma once
// The parameters an animation controller would read, without the animation: named flags and
// one-shot triggers that the samples set and their views (or tests) read. Main thread only.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace samples {

class AnimationFlags : public engine::Component {
public:
    bool GetBool(const std::string& name) const { return _flags.contains(name); }
    void SetBool(const std::string& name, bool value);
    // Raises OnTrigger(name) and keeps the name in the list of fired triggers.
    void SetTrigger(const std::string& name);
    const std::vector<std::string>& FiredTriggers() const { return _fired; }

    engine::Event<std::string> OnTrigger;

private:
    std::set<std::string> _flags;
    std::vector<std::string> _fired;
};

}  // namespace samples
