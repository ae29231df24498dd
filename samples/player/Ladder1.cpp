/*
 * Enter and exit keep a count instead of a flag, so one player shape leaving does not end the
 * range while another is still inside.
 */
#include "samples/player/Ladder1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Shape2D.h"
#include "samples/common/SampleTags.h"

namespace samples {

void Ladder1::OnTriggerEnter2D(engine::Shape2D& other) {
    if (other.Object().CompareTag(SampleTags::Player)) {
        ++_playersInside;
    }
}

void Ladder1::OnTriggerExit2D(engine::Shape2D& other) {
    // A count below 0 would swallow a later enter.
    if (other.Object().CompareTag(SampleTags::Player) && _playersInside > 0) {
        --_playersInside;
    }
}

}  // namespace samples
