/*
 * Drives a hero's body and animation flags from player input. Update builds one velocity, x from
 * the axis and y from the body, lets a jump replace y, and hands it to the body at the end. The
 * previous update's grounded state is kept to detect landing, which gives the jump back. The
 * public actions are for callers to trigger.
 */
#include "samples/player/SuperHeroController1.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/ui/Image.h"
#include "samples/common/AnimationFlags.h"
#include "samples/common/InputAxes.h"
#include "samples/common/Required.h"
#include "samples/common/SampleTags.h"
#include "samples/common/Spawning.h"
#include "samples/player/GroundProbe.h"

namespace samples {

void SuperHeroController1::Awake() {
    _body = &Required::Beside<engine::Body2D>(*this, "SuperHeroController1", "Body2D");
    _flags = GetComponent<AnimationFlags>();
}

void SuperHeroController1::Update() {
    engine::Body2D* body = _body.Get();
    if (!body) {
        return;
    }
    const float axis = InputAxes::Horizontal();
    engine::Vector2 velocity{axis * movementSpeed, body->Velocity().y};
    if (axis != 0.0f) {
        engine::RectTransform& transform = Transform();
        const engine::Vector2 scale = transform.LocalScale();
        // The magnitude is taken first, so the sign follows the input alone: x scale -1.5 with
        // axis 0.4 becomes 1.5. At axis 0 the last facing stays.
        transform.SetLocalScale({std::fabs(scale.x) * (axis > 0.0f ? 1.0f : -1.0f), scale.y});
    }
    AnimationFlags* flags = _flags.Get();
    if (flags) {
        flags->SetBool("isRunning", std::fabs(axis) > 0.1f);
    }
    _isGrounded = GroundProbe::IsGrounded(GetScene(), groundCheck, groundLayer);
    // Only the step from air to ground gives the jump back; while the probe still reports ground
    // just after take-off, _wasGrounded is true and the count stays.
    if (_isGrounded && !_wasGrounded) {
        _jumpCounted = false;
        if (flags) {
            flags->SetBool("isJumping", false);
        }
    }
    _wasGrounded = _isGrounded;
    // Ground allows a jump by itself. In the air _jumpCounted decides: walking off an edge leaves
    // it false for one jump, while a jump from the ground has already set it.
    if (InputAxes::JumpPressed() && (_isGrounded || !_jumpCounted)) {
        velocity.y = jumpForce;
        _jumpCounted = true;
        if (flags) {
            flags->SetBool("isJumping", true);
        }
    }
    body->SetVelocity(velocity);
}

void SuperHeroController1::UseSpecialPower() {
    engine::Log::Info("Superhero is using a special power!");
}

void SuperHeroController1::ChangeMaterial(engine::Color color) {
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetColor(color);
    }
}

void SuperHeroController1::SpawnEffect(const engine::ObjectTemplate& effectTemplate) {
    Spawning::At(GetScene(), effectTemplate, Transform().Position());
}

void SuperHeroController1::ShootProjectile(const engine::ObjectTemplate& projectileTemplate) {
    Spawning::At(GetScene(), projectileTemplate, Transform().Position());
}

void SuperHeroController1::Push(engine::Vector2 impulse) {
    if (engine::Body2D* body = _body.Get()) {
        body->AddImpulse(impulse);
    }
}

void SuperHeroController1::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) {
        engine::AudioSystem::PlayOneShot(*clip);
    }
}

void SuperHeroController1::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.other.Object().CompareTag(SampleTags::Enemy)) {
        engine::Log::Info("Superhero collided with an enemy!");
    }
}

}  // namespace samples
