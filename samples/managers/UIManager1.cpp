/*
 * Rewrites the coin and health labels from the player's components on each update. The two are
 * checked separately, so a missing label or component leaves only its own text unchanged. GetScore
 * takes no part and returns 0.
 */
#include "samples/managers/UIManager1.h"

#include <string>

#include "engine/ui/Text.h"
#include "samples/common/Stub.h"

namespace samples {

int UIManager1::GetScore() const {
    Stub::Called("UIManager1.GetScore");
    return 0;
}

void UIManager1::Update() {
    if (engine::Text* label = coinsText.Get(); label && playerCoins) {
        label->SetText("Coins: " + std::to_string(playerCoins->coins));
    }
    if (engine::Text* label = healthText.Get(); label && playerHealth) {
        label->SetText("Health: " + std::to_string(playerHealth->currentHealth) + " / " +
                       std::to_string(playerHealth->maxHealth));
    }
}

}  // namespace samples
