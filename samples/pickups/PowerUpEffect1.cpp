#include "samples/pickups/PowerUpEffect1.h"

namespace samples {

void PowerUpEffect1::Collect(engine::GameObject& /*player*/) {}

}  // namespace samples
