/*
 * Stores the banner state and notifies listeners only on a real change.
 */
#include "app/framework/BannerSpace.h"

namespace catalogue {

void BannerSpace::SetShown(bool shown) {
    if (_shown == shown) {
        return;
    }
    // Stored before raising, so listeners reading IsShown() get the new value.
    _shown = shown;
    _changed.Raise(shown);
}

}  // namespace catalogue
