#pragma once
// An enemy's health (see HitPoints). Main thread only.

#include "samples/enemies/HitPoints.h"

namespace samples {

class Enemy1 : public HitPoints {};

}  // namespace samples
