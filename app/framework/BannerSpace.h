#pragma once
// Whether a banner advertisement stands at the bottom of the screen: pages keep a strip free for
// it only while one does. The ads facade reports a banner it shows; page fitters listen. Starts
// with no banner. Main thread only.

#include "engine/core/Event.h"

namespace catalogue {

class BannerSpace {
public:
    static bool IsShown() { return _shown; }
    // Raises OnChanged when the state changes.
    static void SetShown(bool shown);
    static engine::Event<bool>& OnChanged() { return _changed; }

private:
    static inline bool _shown = false;
    static inline engine::Event<bool> _changed;
};

}  // namespace catalogue
