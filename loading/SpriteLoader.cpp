#include "loading/SpriteLoader.h"

#include "engine/core/Awaiters.h"
#include "engine/render/ImageDecoder.h"

namespace catalogue {

engine::Task<std::shared_ptr<engine::Sprite>> SpriteLoader::LoadSpriteFromFile(
    std::string filePath) {
    // A named local, not a temporary inside the co_await: GCC 12 destroys a capturing lambda
    // temporary of a co_await expression twice.
    auto decode = [path = std::move(filePath)] { return engine::ImageDecoder::LoadFile(path); };
    std::shared_ptr<engine::Texture> texture = co_await engine::RunOnWorker(std::move(decode));
    co_return engine::Sprite::Create(std::move(texture));
}

}  // namespace catalogue
