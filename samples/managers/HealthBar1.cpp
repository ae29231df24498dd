/*
 * Copies the player's maximum and current health into a slider once, at start; if either reference
 * is empty, the slider is left as it was.
 */
#include "samples/managers/HealthBar1.h"

#include "engine/ui/Slider.h"

namespace samples {

void HealthBar1::Start() {
    engine::Slider* bar = slider.Get();
    PlayerHealth1* health = playerHealth.Get();
    if (!bar || !health) {
        return;
    }
    bar->SetMinValue(0.0f);
    bar->SetMaxValue(static_cast<float>(health->maxHealth));
    bar->SetValueWithoutNotify(static_cast<float>(health->currentHealth));
}

}  // namespace samples
