#include "pages/OnTapParticleSetter.h"

#include "ads/sdk/AdScreen.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace catalogue {

void OnTapParticleSetter::Update() {
    if (!engine::Input::PointerPressedThisFrame() || engine::Time::TimeScale() == 0.0f) {
        return;
    }
    // A full-screen ad is the network's screen, not ours.
    if (const sdk::AdScreen* ads = sdk::AdScreen::Current(); ads != nullptr && ads->Shown()) {
        return;
    }
    ParticlePool* pool = particlePool.Get();
    if (pool == nullptr) {
        return;
    }
    if (Particle* particle = pool->GetFreeParticle()) {
        particle->EnableOnPosition(engine::Input::PointerPosition());
    }
}

}  // namespace catalogue
