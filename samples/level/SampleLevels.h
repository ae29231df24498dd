#pragma once
// The layouts of the sample game's two levels.

#include "samples/level/LevelLayout.h"

namespace samples {

class SampleLevels {
public:
    static LevelLayout First();
    static LevelLayout Second();
};

}  // namespace samples
