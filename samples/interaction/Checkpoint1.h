#pragma once
// A checkpoint (see RespawnCheckpoint). Main thread only.

#include "samples/interaction/RespawnCheckpoint.h"

namespace samples {

class Checkpoint1 : public RespawnCheckpoint {};

}  // namespace samples
