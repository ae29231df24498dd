/*
 * Adds to a score and rewrites its label after each change; without a label the score still
 * counts.
 */
#include "samples/managers/ScoreManager1.h"

#include <string>

#include "engine/ui/Text.h"

namespace samples {

void ScoreManager1::AddScore(int amount) {
    _score += amount;
    ShowScore();
}

void ScoreManager1::ShowScore() const {
    if (engine::Text* label = scoreText.Get()) {
        label->SetText("Score: " + std::to_string(_score));
    }
}

}  // namespace samples
