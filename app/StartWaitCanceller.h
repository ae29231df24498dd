#pragma once
// Cancels the start-up's first wait for the first interstitial as soon as it runs, so the start
// loading page shows its failure screen and restart button (the "start-failure" scene). A restart
// then waits again and goes on to the list. Main thread only.

#include "engine/core/Component.h"

namespace catalogue {

class ApplicationStarter;

class StartWaitCanceller : public engine::Component {
public:
    // Scene data.
    ApplicationStarter* starter = nullptr;

protected:
    void Update() override;
};

}  // namespace catalogue
