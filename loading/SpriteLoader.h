#pragma once
// Turns a picture file (PNG or JPEG) into a sprite of the whole picture. Decoding runs on a worker
// thread so big pictures do not stall frames; the task completes on the main thread. A missing or
// undecodable file faults the task with std::runtime_error naming the file and the reason.
// Call from the main thread.

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace catalogue {

class SpriteLoader {
public:
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteFromFile(std::string filePath);
};

}  // namespace catalogue
