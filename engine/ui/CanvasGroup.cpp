/*
 * Clamps alpha, and answers whether an object is interactable by walking the enabled groups from
 * the object up to the root of its tree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
template <class Visit>
void ForEachActiveGroup(const GameObject& object, Visit visit) {
    for (const GameObject* current = &object; current; current = current->Parent()) {
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                visit(*group);
            }
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = math::Clamp01(alpha);
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachActiveGroup(object, [&](const CanvasGroup& group) {
        // One non-interactable group is enough to make the result false; with no groups it stays
        // true.
        interactable = interactable && group._interactable;
    });
    return interactable;
}

}  // namespace engine
