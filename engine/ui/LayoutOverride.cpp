#include "engine/ui/LayoutOverride.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Also while inactive or disabled: the parent group must then drop or restore this object.
void LayoutOverride::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

}  // namespace engine
