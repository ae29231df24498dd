#pragma once
// The consent page's view: an explanatory text with a settings button, an accept button, and a
// list of switch rows, one per network that still needs consent, revealed by the settings button.
// A click on accept first stores every row's switch, then reaches the page. Main thread only.

#include <list>

#include "app/framework/PooledElementsContainer.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace catalogue {

class AdsController;
class AdsToggle;

class ConsentPageElementsContainer : public PooledElementsContainer<ConsentPageElementsContainer> {
public:
    // Scene data.
    engine::Button* settingsButton = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::ScrollRect* previewTextScrollRect = nullptr;
    engine::ScrollRect* togglesScrollRect = nullptr;
    // Builds one switch row whose root carries an AdsToggle.
    engine::ObjectTemplate toggleTemplate;

    // Set by the page.
    catalogue::AdsController* AdsController = nullptr;

    engine::Button& AcceptButton() const { return *acceptButton; }
    engine::ScrollRect& PreviewTextScrollRect() const { return *previewTextScrollRect; }
    engine::ScrollRect& TogglesScrollRect() const { return *togglesScrollRect; }
    const std::list<AdsToggle*>& Toggles() const { return _toggles; }

    void ShowPreviewText();
    void HidePreviewText();
    void ShowToggles();
    void HideToggles();
    void ApplyAllTogglesState();
    // One row per network that needs consent, AdMob's first.
    void CreateTogglesForEveryAd();

    void ToBaseState() override;

protected:
    void Awake() override;

private:
    std::list<AdsToggle*> _toggles;
};

}  // namespace catalogue
