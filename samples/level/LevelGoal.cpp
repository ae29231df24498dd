/*
 * Finishes a level in a fixed order (mark it reached, record the progress, save, write the
 * summary, show the panel) and skips whichever manager, label or panel is not found.
 */
#include "samples/level/LevelGoal.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "samples/managers/GameManager3.h"
#include "samples/managers/ScoreManager1.h"
#include "samples/player/PlayerCoins1.h"
#include "samples/save/SaveLoadManager1.h"

namespace samples {

void LevelGoal::OnPlayerEnter(engine::GameObject& player) {
    if (_reached) {
        return;
    }
    // Set before any other work, so a repeated touch returns at once and cannot complete or save
    // the level twice.
    _reached = true;
    const engine::Scene& scene = GetScene();
    if (GameManager3* progress = GameManager3::Instance(scene)) {
        try {
            progress->LevelCompleted();
        } catch (const std::exception& error) {
            // An exception from the progress step ends here, so the save, the summary and the
            // panel still follow.
            engine::Log::Error(std::string("the progress was not saved: ") + error.what());
        }
    }
    if (SaveLoadManager1* saves = SaveLoadManager1::Instance(scene)) {
        saves->SaveGame();
    }
    if (engine::Text* label = summary.Get()) {
        const auto* coins = player.GetComponent<PlayerCoins1>();
        const auto* score = player.GetComponent<ScoreManager1>();
        // A player without one of these components shows 0 for it.
        label->SetText("Coins " + std::to_string(coins ? coins->coins : 0) + "   ·   Score " +
                       std::to_string(score ? score->Score() : 0));
    }
    if (LevelCompleteUI1* ui = completeUi.Get()) {
        ui->ShowLevelCompletePanel();
    }
}

}  // namespace samples
