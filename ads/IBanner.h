#pragma once
// One banner unit of one network. Main thread only.

#include "engine/core/Event.h"

namespace catalogue {

class IBanner {
public:
    virtual ~IBanner() = default;

    // Raised once, with the banner itself, when its first ad has loaded; the banner is hidden then.
    virtual engine::Event<IBanner*>& OnLoadedEvent() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Creates the banner and requests its ad.
    virtual void Initialize() = 0;
};

}  // namespace catalogue
