#include "pages/SetterAsLastSibling.h"

#include "engine/core/GameObject.h"

namespace catalogue {

void SetterAsLastSibling::OnTransformChildrenChanged() {
    engine::GameObject* last = objectToSetLast.Get();
    // Moving it changes the children again; the second call finds it in place and stops.
    if (last != nullptr && last->Parent() == &Object()) {
        last->SetAsLastSibling();
    }
}

}  // namespace catalogue
