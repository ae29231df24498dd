/*
 * Adds up frame times and destroys the object on the first update that reaches the limit.
 */
#include "samples/common/DestroyAfter.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace samples {

void DestroyAfter::Update() {
    _age += engine::Time::DeltaTime();
    if (_age >= seconds) {
        GetScene().Destroy(Object());
    }
}

}  // namespace samples
