#pragma once
// Level flow across loads (see LevelDirector). Main thread only.

#include "samples/managers/LevelDirector.h"

namespace samples {

class GameManager4 : public LevelDirector<GameManager4> {};

}  // namespace samples
