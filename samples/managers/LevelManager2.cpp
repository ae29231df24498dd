/*
 * Steps a level index up to a cap; loading only reports a stub call.
 */
#include "samples/managers/LevelManager2.h"

#include <algorithm>

#include "samples/common/Stub.h"

namespace samples {

void LevelManager2::NextLevel() {
    // With a maximum of 5, index 4 becomes 5 and 5 stays 5.
    _current = std::min(_current + 1, maxLevelIndex);
}

void LevelManager2::LoadLevel() {
    Stub::Called("LevelManager2.LoadLevel");
}

}  // namespace samples
