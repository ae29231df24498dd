#pragma once
// The start-up's consent page: an explanatory text and an accept button; its settings button
// reveals one switch per network that still needs consent. Accepting stores every switch as that
// network's choice, then raises OnAcceptButtonClick. Main thread only.

#include "ads/ConsentPageElementsContainer.h"
#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/Event.h"

namespace catalogue {

class AdsController;

class ConsentPage : public UISimplePage {
public:
    static inline IPool<ConsentPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnAcceptButtonClick;

    ConsentPage(PageStack& mainPageStack, AdsController& adsController);

    void Dispose() override;
    ConsentPageElementsContainer& ElementsContainer() const { return _elementsContainer; }

private:
    ConsentPageElementsContainer& _elementsContainer;
};

}  // namespace catalogue
