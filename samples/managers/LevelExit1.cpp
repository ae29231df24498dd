/*
 * Passes the player's touch on to CompleteLevel, which only reports a stub call.
 */
#include "samples/managers/LevelExit1.h"

#include "samples/common/Stub.h"

namespace samples {

void LevelExit1::CompleteLevel() {
    Stub::Called("LevelExit1.CompleteLevel");
}

void LevelExit1::OnPlayerEnter(engine::GameObject& /*player*/) {
    CompleteLevel();
}

}  // namespace samples
