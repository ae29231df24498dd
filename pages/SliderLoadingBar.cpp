/*
 * Turns whole percents into a slider value, without clamping what falls outside 0 to 100.
 */
#include "pages/SliderLoadingBar.h"

#include "engine/ui/Slider.h"

namespace catalogue {

void SliderLoadingBar::SetLoadingBarProgres(int progressInPercents) {
    // The cast comes before the division, as 45 / 100 in integers is 0.
    _slider.SetValue(static_cast<float>(progressInPercents) / 100.0f);
}

}  // namespace catalogue
