#pragma once
// An enemy's health (see HitPoints), as bullets look for it. Main thread only.

#include "samples/enemies/HitPoints.h"

namespace samples {

class EnemyHealth1 : public HitPoints {};

}  // namespace samples
