#pragma once
// Small options shared by tweens and sequences.

namespace engine {

// How a looping tween begins its next loop: from its start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// Which frame time drives a tween: scaled time stops at time scale 0, unscaled time never does.
enum class TweenClock { Scaled, Unscaled };

// Whether a kill first jumps to the end, running OnComplete.
enum class Complete { No, Yes };

}  // namespace engine
