#include "samples/level/LevelRules.h"

#include "engine/core/FrameDemand.h"
#include "engine/physics/Body2D.h"
#include "samples/managers/GameManager1.h"
#include "samples/managers/PauseToggle.h"
#include "samples/player/PlayerController1.h"

namespace samples {
namespace {

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get(); found && found->ActiveSelf() != shown) {
        found->SetActive(shown);
    }
}

}  // namespace

void LevelRules::Start() {
    Show(gameOverPanel, false);
    Show(pauseBanner, false);
}

void LevelRules::Update() {
    // A level goes on when nothing on screen changes (a platform coming back, a trap's timer), so
    // a resting window must not stop it; paused or finished, it may rest.
    if (!PauseToggle::IsPaused()) {
        engine::FrameDemand::RequestNextFrame();
    }
    PlayerHealth1* health = playerHealth.Get();
    if (!_over && health && health->currentHealth <= 0) {
        EndGame(*health);
    }
    const engine::GameObject* complete = completePanel.Get();
    Show(pauseBanner, PauseToggle::IsPaused() && !_over && !(complete && complete->ActiveSelf()));
}

void LevelRules::EndGame(PlayerHealth1& health) {
    _over = true;
    if (GameManager1* manager = GameManager1::Instance(GetScene())) {
        manager->GameOver();
    }
    engine::GameObject& player = health.Object();
    if (auto* controller = player.GetComponent<PlayerController1>()) {
        controller->SetEnabled(false);
    }
    if (auto* body = player.GetComponent<engine::Body2D>()) {
        body->SetVelocity({0.0f, body->Velocity().y});
    }
    Show(gameOverPanel, true);
}

}  // namespace samples
