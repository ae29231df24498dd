/*
 * Looks the player up by tag every frame, so a newly built player is found without any wiring,
 * then chases or attacks by distance. Derived classes supply the speed, the attack and the name.
 */
#include "samples/enemies/PlayerChaser.h"

#include <cmath>

#include "engine/physics/Body2D.h"
#include "samples/common/Required.h"
#include "samples/common/SampleTags.h"
#include "samples/common/SceneSearch.h"

namespace samples {

void PlayerChaser::Awake() {
    _body = &Required::Beside<engine::Body2D>(*this, Name(), "Body2D");
}

void PlayerChaser::Knockback(engine::Vector2 impulse) {
    if (engine::Body2D* body = _body.Get()) {
        body->AddImpulse(impulse);
    }
}

void PlayerChaser::Update() {
    engine::Body2D* body = _body.Get();
    engine::GameObject* player = SceneSearch::FindWithTag(GetScene(), SampleTags::Player);
    if (!body || !player) {
        return;
    }
    const engine::Vector2 toPlayer = player->Transform().Position() - Transform().Position();
    if (toPlayer.Magnitude() > AttackRange) {
        body->SetVelocity(toPlayer.Normalized() * ChaseSpeed());
        // A player exactly above or below gives no side, so the facing stays as it was.
        if (toPlayer.x != 0.0f) {
            const engine::Vector2 scale = Transform().LocalScale();
            // The absolute value drops the current sign first: an x scale of -2 with the player to
            // the right becomes 2 and stays 2.
            Transform().SetLocalScale(
                {std::fabs(scale.x) * (toPlayer.x > 0.0f ? 1.0f : -1.0f), scale.y});
        }
        return;
    }
    // Without this the body would keep its chase velocity while attacking.
    body->SetVelocity({});
    Attack(*player);
}

}  // namespace samples
