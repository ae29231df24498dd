#pragma once
// A picture of a packaged add-on: a sprite held in memory, or a picture file decoded on the first
// Get and kept, so a catalogue of many pictures starts without decoding them. Prefetch starts the
// decoding on a worker thread ahead of need, so the frame that first shows the picture does not
// pay for it. Copies share the picture. A file that cannot be decoded is logged once, naming the
// file, and yields a neutral grey placeholder. Main thread only.

#include <filesystem>
#include <future>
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
    // Starts decoding a file picture in the background; nothing when it is decoded or under way.
    void Prefetch() const;

private:
    struct Picture {
        std::filesystem::path file;
        std::shared_ptr<engine::Sprite> sprite;
        std::future<std::shared_ptr<engine::Texture>> decoding;
    };

    std::shared_ptr<Picture> _picture;
};

}  // namespace catalogue
