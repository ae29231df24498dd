/*
 * Checks every frame until the starter has a loader that is loading, then cancels it once and
 * switches itself off.
 */
#include "app/StartWaitCanceller.h"

#include "app/ApplicationStarter.h"

namespace catalogue {

void StartWaitCanceller::Update() {
    if (InterAdLoader* loader = starter->StartLoader(); loader != nullptr && loader->IsLoading()) {
        loader->Cancel();
        SetEnabled(false);
    }
}

}  // namespace catalogue
