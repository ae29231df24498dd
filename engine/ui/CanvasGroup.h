#pragma once
// Alpha and touch switches for a whole subtree: alpha multiplies down the tree, a non-interactable
// group disables its widgets, a group that does not block touches lets them through.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    // Whether an object's own and its ancestors' enabled groups all leave it interactable.
    static bool IsInteractable(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
