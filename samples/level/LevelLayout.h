#pragma once
// What one level of the sample game holds, in world units (y up, the start ground's top at 0).
// Rectangles are (left, bottom, width, height).

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace samples {

struct LevelLayout {
    struct Patrol {
        engine::Vector2 from;
        engine::Vector2 to;
    };
    struct Ride {
        engine::Vector2 from;  // the platform's top centre at each end
        engine::Vector2 to;
        float width = 3.0f;
    };

    std::string title;
    std::string intro;  // typed out in the dialogue panel at the start
    engine::Vector2 start;
    std::vector<engine::Rect> ground;  // dirt with grass on top
    std::vector<engine::Rect> ledges;  // wooden platforms
    std::vector<engine::Vector2> coins;
    std::vector<engine::Vector2> gems;
    std::vector<engine::Rect> spikes;      // always out
    std::vector<engine::Rect> spikeTraps;  // out and in by turns
    std::vector<engine::Rect> lava;        // burns and sends back to the last checkpoint
    std::vector<Patrol> patrols;
    std::vector<engine::Vector2> jumpPads;
    std::vector<Ride> rides;
    std::vector<engine::Vector2> checkpoints;
    engine::Vector2 goal;     // the flag's foot
    float fallLimit = -8.0f;  // falling below this sends back to the last checkpoint
    int nextLevelIndex = 0;
    std::string nextCaption = "Next level";
};

}  // namespace samples
