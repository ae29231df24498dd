/*
 * Enter and exit work as a pair around one remembered rider: entering stores the player and its
 * parent before reparenting it, and leaving uses both to undo that.
 */
#include "samples/platforms/MovingPlatformWithRider1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"

namespace samples {

void MovingPlatformWithRider1::OnTriggerEnter2D(engine::Shape2D& other) {
    engine::GameObject& player = other.Object();
    // A second enter by the same rider must stop here, or the platform itself would be stored as
    // the former parent. A player above the platform in the hierarchy is refused too, as parenting
    // it here would make a cycle.
    if (!player.CompareTag(SampleTags::Player) || _rider.Get() == &player ||
        Object().IsChildOf(player)) {
        return;
    }
    _rider = &player;
    _riderParent = player.Parent();
    player.SetParent(&Object(), engine::ParentPlacement::KeepWorld);
}

void MovingPlatformWithRider1::OnTriggerExit2D(engine::Shape2D& other) {
    engine::GameObject& player = other.Object();
    if (_rider.Get() != &player) {
        return;
    }
    // A former parent that is gone leaves the player at the top of the scene.
    player.SetParent(_riderParent.Get(), engine::ParentPlacement::KeepWorld);
    _rider = nullptr;
    _riderParent = nullptr;
}

}  // namespace samples
