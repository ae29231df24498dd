/*
 * Collecting adds the score, releases the effect and hides the item, while the object lives on so
 * that Update can show it again. Collect does not start that countdown: RespawnItem has to be
 * called for it.
 */
#include "samples/pickups/CollectibleItem1.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Shape2D.h"
#include "engine/ui/Graphic.h"
#include "samples/common/DestroyAfter.h"
#include "samples/managers/GameManager1.h"

namespace samples {

void CollectibleItem1::Collect(engine::GameObject& /*player*/) {
    if (GameManager1* manager = GameManager1::Instance(GetScene())) {
        manager->AddScore(scoreValue);
    }
    PlayEffect();
    Show(false);
}

void CollectibleItem1::PlayEffect() {
    engine::GameObject* effect = collectEffect.Get();
    if (!effect) {
        return;
    }
    // The effect is used up by playing, so a later collection after a respawn plays none.
    collectEffect = nullptr;
    // Detached, the effect no longer depends on the item while it plays out.
    effect->SetParent(nullptr, engine::ParentPlacement::KeepWorld);
    effect->SetActive(true);
    float seconds = EffectSeconds;
    if (auto* emitter = effect->GetComponent<engine::ParticleEmitter>()) {
        emitter->Play();
        // A particle burst sets its own removal time in place of the default 1 second.
        seconds = emitter->Burst().lifetime;
    }
    effect->AddComponent<DestroyAfter>()->seconds = seconds;
}

void CollectibleItem1::RespawnItem(float seconds) {
    _respawnIn = seconds;
}

void CollectibleItem1::Update() {
    // Negative means no respawn is pending. A request of 0 seconds passes this check and shows the
    // item on the next update.
    if (_respawnIn < 0.0f) {
        return;
    }
    _respawnIn -= engine::Time::DeltaTime();
    if (_respawnIn <= 0.0f) {
        // Back to the idle value, so that the item is shown once per request.
        _respawnIn = -1.0f;
        Show(true);
    }
}

void CollectibleItem1::Show(bool shown) {
    _shown = shown;
    for (engine::Graphic* graphic : Object().GetComponents<engine::Graphic>()) {
        graphic->SetEnabled(shown);
    }
    for (engine::Shape2D* shape : Object().GetComponents<engine::Shape2D>()) {
        shape->SetEnabled(shown);
    }
}

}  // namespace samples
