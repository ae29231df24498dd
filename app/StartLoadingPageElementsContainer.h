#pragma once
// The start loading page's view: loading text, failure text, restart button and progress bar.

#include "app/framework/PooledElementsContainer.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace catalogue {

class LoadingBar;

class StartLoadingPageElementsContainer
    : public PooledElementsContainer<StartLoadingPageElementsContainer> {
public:
    // Scene data.
    engine::GameObject* loadingText = nullptr;
    engine::GameObject* failedText = nullptr;
    engine::Button* restartButton = nullptr;
    catalogue::LoadingBar* loadingBar = nullptr;

    engine::GameObject& LoadingText() const { return *loadingText; }
    engine::GameObject& FailedText() const { return *failedText; }
    engine::Button& RestartButton() const { return *restartButton; }
    catalogue::LoadingBar& LoadingBar() const { return *loadingBar; }

    void ToBaseState() override;
};

}  // namespace catalogue
