/*
 * Checks encoded pictures cheaply before paying for a decode, then unpacks them into tightly
 * packed RGBA8 rows for a Texture. LoadFile reads the file under its size cap and hands the bytes
 * to Decode, which goes through the byte count, the header and the limits and only then takes the
 * decoding lock. Refusals in both leave through Fail. The two limits are atomics, so they can be
 * changed while other threads decode.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL_thread.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/platform/BoundedFileReader.h"
#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

std::atomic<std::int64_t> mostPixels{ImageDecoder::DefaultMostPixels};
std::atomic<int> mostSide{ImageDecoder::DefaultMostSide};

// SDL_image's loaders call IMG_Init, which stores its global flag word on every load.
std::mutex& DecodingMutex() {
    static std::mutex mutex;
    return mutex;
}

// SDL_image starts its codecs lazily; starting them once up front keeps that off racing threads.
void StartCodecs() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Decode also calls this while it holds the decoding lock; the exception unwinds its lock_guard.
[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
    // SDL keeps the error text per thread and frees it only for threads it started itself; a
    // worker that decodes is not one of them. The text is copied into `reason` already.
    SDL_TLSCleanup();
    throw std::runtime_error("cannot decode picture " + name + ": " + reason);
}

}  // namespace

std::int64_t ImageDecoder::MostPixels() {
    return mostPixels.load();
}

void ImageDecoder::SetMostPixels(std::int64_t pixels) {
    if (pixels <= 0) {
        throw std::invalid_argument("the picture size limit must be positive");
    }
    mostPixels.store(pixels);
}

int ImageDecoder::MostSide() {
    return mostSide.load();
}

void ImageDecoder::SetMostSide(int side) {
    if (side <= 0) {
        throw std::invalid_argument("the picture side limit must be positive");
    }
    mostSide.store(side);
}

std::shared_ptr<Texture> ImageDecoder::LoadFile(const std::filesystem::path& path) {
    const BoundedFileReader::Result file = BoundedFileReader::TryRead(path, MostFileBytes);
    if (file.problem != BoundedFileReader::Problem::None) {
        Fail(path.string(), file.reason);
    }
    // The span borrows file.content, which lives until Decode has returned.
    return Decode({reinterpret_cast<const std::uint8_t*>(file.content.data()), file.content.size()},
                  path.string());
}

std::shared_ptr<Texture> ImageDecoder::Decode(std::span<const std::uint8_t> bytes,
                                              const std::string& nameForErrors) {
    if (bytes.empty()) {
        Fail(nameForErrors, "no data");
    }
    // SDL_RWFromConstMem takes its size as an int, so a larger count would not survive the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Fail(nameForErrors, "the file is larger than 2 GiB");
    }
    std::string problem;
    const std::optional<PictureHeader> header = PictureHeader::Read(bytes, &problem);
    if (!header) {
        Fail(nameForErrors, problem);
    }
    const std::string size = std::to_string(header->width) + "x" + std::to_string(header->height);
    // The product is formed in 64 bits. With the default limit, 8000x5000 is exactly 40,000,000
    // and passes, while 8001x5000 is refused.
    if (header->PixelCount() > MostPixels()) {
        Fail(nameForErrors, size + " pixels is more than the limit of " +
                                std::to_string(MostPixels()) + " pixels");
    }
    if (header->width > MostSide() || header->height > MostSide()) {
        Fail(nameForErrors, size + " pixels has a side longer than the limit of " +
                                std::to_string(MostSide()) + " pixels");
    }
    if (!header->complete) {
        Fail(nameForErrors, "the JPEG data stops before the end of the picture (cut short)");
    }
    // Held to the end of the function. Pictures refused by the checks above never wait for it.
    std::lock_guard lock(DecodingMutex());
    StartCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, also when loading fails.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        Fail(nameForErrors, IMG_GetError());
    }
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness, whatever format the
    // codec produced.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Fail(nameForErrors, SDL_GetError());
    }
    // The surface's pitch may exceed width times 4, so the rows are copied one by one to drop any
    // padding.
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    // Kept in locals because the surface is freed before the texture is made.
    const int width = rgba->w;
    const int height = rgba->h;
    SDL_FreeSurface(rgba);

    return Texture::Create(width, height, std::move(pixels), nameForErrors);
}

}  // namespace engine
