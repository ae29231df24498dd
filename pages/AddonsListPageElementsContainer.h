#pragma once
// The add-on list page's view: the menu button, the recycling card list and the spinner shown
// under the list while more records may come. Freed views are kept for reuse.

#include "app/framework/PooledElementsContainer.h"

namespace engine {
class Button;
}

namespace catalogue {

class AddonsListDynamicScrollRect;
class ConnectionNotice;
class StaticRoundingLoadingElement;

class AddonsListPageElementsContainer
    : public PooledElementsContainer<AddonsListPageElementsContainer> {
public:
    // Scene data.
    engine::Button* menuButton = nullptr;
    AddonsListDynamicScrollRect* addonsScrollRect = nullptr;
    StaticRoundingLoadingElement* loadingElement = nullptr;
    // Optional: says when the records after the last card cannot be fetched.
    ConnectionNotice* connectionNotice = nullptr;

    AddonsListPageElementsContainer() {
        isHideByEscape = true;
        isShowInterAdAfterHide = true;
    }

    engine::Button& MenuButton() const { return *menuButton; }
    AddonsListDynamicScrollRect& AddonsScrollRect() const { return *addonsScrollRect; }
    StaticRoundingLoadingElement& LoadingElement() const { return *loadingElement; }

    // The list back to its start without cards or records, the base reset, the menu button
    // without listeners.
    void ToBaseState() override;

protected:
    // Also initialises the list, which needs its scroll view before the view is first shown.
    void Awake() override;
};

}  // namespace catalogue
