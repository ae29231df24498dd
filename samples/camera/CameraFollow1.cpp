/*
 * Points the camera back at the tagged player, searching its own scene anew on each call.
 */
#include "samples/camera/CameraFollow1.h"

#include "samples/common/SampleTags.h"
#include "samples/common/SceneSearch.h"

namespace samples {

void CameraFollow1::ResetTarget() {
    target = SceneSearch::FindWithTag(GetScene(), SampleTags::Player);
}

}  // namespace samples
