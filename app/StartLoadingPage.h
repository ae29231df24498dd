#pragma once
// Full-screen page shown while start-up waits for a loader: a progress bar and a loading text
// while it runs; after a failure a failure text and a restart button that loads again.
// Main thread only.

#include "app/StartLoadingPageElementsContainer.h"
#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "loading/LoadResult.h"

namespace catalogue {

class ILoader;

class StartLoadingPage : public UISimplePage {
public:
    static inline IPool<StartLoadingPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnRestartButtonClick;

    StartLoadingPage(PageStack& mainPageStack, ILoader& linksLoader);

    void Dispose() override;
    void SetActiveElementsOnLoadingStart();
    void SetActiveElementsOnLoadingEnd(LoadResult result);

private:
    void UpdateLoadingBar(int percentage);
    void Restart();

    StartLoadingPageElementsContainer& _elementsContainer;
    ILoader& _loader;
    engine::Subscriptions _loaderSubscriptions;
};

}  // namespace catalogue
