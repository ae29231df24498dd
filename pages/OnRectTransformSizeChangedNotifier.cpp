/*
 * Forwards the engine's dimension callback to subscribers, without passing the new size.
 */
#include "pages/OnRectTransformSizeChangedNotifier.h"

namespace catalogue {

void OnRectTransformSizeChangedNotifier::OnRectTransformDimensionsChange() {
    OnRectTransformSizeChanged.Raise();
}

}  // namespace catalogue
