#pragma once
// The privacy-policy page's view: a menu button, the policy text in a scroll view and an apply
// button. Main thread only.

#include "app/framework/PooledElementsContainer.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace catalogue {

class PrivacyPolicyPageElementsContainer
    : public PooledElementsContainer<PrivacyPolicyPageElementsContainer> {
public:
    // Scene data.
    engine::Button* backButton = nullptr;
    engine::Button* applyButton = nullptr;
    engine::ScrollRect* textScrollRect = nullptr;

    engine::Button& BackButton() const { return *backButton; }
    engine::Button& ApplyButton() const { return *applyButton; }
    engine::ScrollRect& TextScrollRect() const { return *textScrollRect; }

    // Drops the buttons' listeners and scrolls the text back to its top.
    void ToBaseState() override;
};

}  // namespace catalogue
