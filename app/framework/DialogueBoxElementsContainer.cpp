/*
 * Resets the view for reuse by dropping its button handlers, which capture the box that took it
 * and must not run for the next one.
 */
#include "app/framework/DialogueBoxElementsContainer.h"

#include "engine/ui/Button.h"

namespace catalogue {

void DialogueBoxElementsContainer::ToBaseState() {
    BaseElementsContainer::ToBaseState();
    yesButton->OnClick.Clear();
    noButton->OnClick.Clear();
    backgroundButton->OnClick.Clear();
}

}  // namespace catalogue
