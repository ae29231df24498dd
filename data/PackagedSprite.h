#pragma once
// A picture of a packaged add-on: a sprite held in memory, or a picture file decoded on the first
// Get and kept, so a catalogue of many pictures starts without decoding them. Copies share the
// picture. A file that cannot be decoded is logged once, naming the file, and yields a neutral
// grey placeholder. Main thread only.

#include <filesystem>
#include <memory>

#include "engine/render/Sprite.h"

namespace catalogue {

class PackagedSprite {
public:
    // No picture: Get gives null.
    PackagedSprite() = default;
    explicit PackagedSprite(std::shared_ptr<engine::Sprite> sprite);
    explicit PackagedSprite(std::filesystem::path file);

    const std::shared_ptr<engine::Sprite>& Get() const;

private:
    struct Picture {
        std::filesystem::path file;
        std::shared_ptr<engine::Sprite> sprite;
    };

    std::shared_ptr<Picture> _picture;
};

}  // namespace catalogue
