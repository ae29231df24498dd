/*
 * Shows progress as a fraction on the slider cached in Awake, which throws when there is none;
 * both setters need Awake to have run.
 */
#include "app/LoadingBar.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace catalogue {

void LoadingBar::Awake() {
    _loadingBar = GetComponent<engine::Slider>();
    if (_loadingBar == nullptr) {
        throw std::logic_error("loading bar '" + Object().Name() + "' has no slider on its object");
    }
}

void LoadingBar::UpdateLoadingBar(int percentage) {
    // Dividing as float keeps the fraction: 45 gives 0.45.
    _loadingBar->SetValue(static_cast<float>(percentage) / 100.0f);
}

void LoadingBar::ToBaseValue() {
    _loadingBar->SetValue(0.0f);
}

}  // namespace catalogue
