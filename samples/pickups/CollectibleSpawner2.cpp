/*
 * Fills each spawn point that yields a position from a template drawn separately for it, so the
 * same template can come up more than once.
 */
#include "samples/pickups/CollectibleSpawner2.h"

#include "samples/common/SampleRandom.h"
#include "samples/common/Spawning.h"

namespace samples {

void CollectibleSpawner2::Start() {
    // With no templates there is no valid index to draw below.
    if (collectibleTemplates.empty()) {
        return;
    }
    for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
        if (const auto point = WaypointAt(spawnPoints, i)) {
            const auto& chosen =
                collectibleTemplates[SampleRandom::Index(collectibleTemplates.size())];
            Spawning::At(GetScene(), chosen, *point);
        }
    }
}

}  // namespace samples
