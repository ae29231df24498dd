/*
 * Looks for the score on the touching player itself, not in the scene; without one no points are
 * added.
 */
#include "samples/pickups/Collectible2.h"

#include "samples/managers/ScoreManager1.h"

namespace samples {

void Collectible2::Collect(engine::GameObject& player) {
    if (auto* score = player.GetComponent<ScoreManager1>()) {
        score->AddScore(scoreValue);
    }
}

}  // namespace samples
