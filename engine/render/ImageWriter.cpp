/*
 * Both public methods go through Save and differ only in the encoder they pass. Save creates the
 * folders, wraps the texture's pixels in an SDL surface without copying them, and lets the encoder
 * write into a MemoryStream. The finished bytes then go to AtomicFile::Write, so the target is not
 * touched until encoding has succeeded. Errors from these steps leave through `fail`, which throws
 * with the path in the message.
 */
#include "engine/render/ImageWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {
using Encoder = std::function<int(SDL_Surface*, SDL_RWops*)>;

// An SDL stream that grows a byte buffer, so the encoder never touches the disk: the file is then
// written in one checked step, and a full disk cannot leave half a picture that looks whole.
class MemoryStream {
public:
    MemoryStream() : _stream(SDL_AllocRW()) {
        if (!_stream) {
            throw std::runtime_error(SDL_GetError());
        }
        _stream->type = SDL_RWOPS_UNKNOWN;
        // The callbacks are plain C function pointers and cannot capture, so they find their
        // object through this pointer. The object must therefore stay at its address, which is why
        // copying is deleted.
        _stream->hidden.unknown.data1 = this;
        _stream->size = [](SDL_RWops* stream) {
            return static_cast<Sint64>(Self(stream)._bytes.size());
        };
        _stream->seek = [](SDL_RWops* stream, Sint64 offset, int whence) -> Sint64 {
            MemoryStream& self = Self(stream);
            const Sint64 base = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(self._position)
                                                        : static_cast<Sint64>(self._bytes.size());
            const Sint64 target = base + offset;
            // Seeking exactly to the end is allowed, beyond it is not, so `_position` never
            // exceeds the buffer and a write leaves no gap. With 100 bytes held, a target of 100
            // passes and 101 fails.
            if (target < 0 || target > static_cast<Sint64>(self._bytes.size())) {
                return SDL_SetError("seek outside the picture being written");
            }
            self._position = static_cast<std::size_t>(target);
            return target;
        };
        _stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t {
            SDL_SetError("the picture being written cannot be read");
            return 0;
        };
        _stream->write = [](SDL_RWops* stream, const void* data, size_t size, size_t count) {
            MemoryStream& self = Self(stream);
            // Refuses a request whose byte count would overflow; zero objects written tells the
            // encoder it failed.
            if (size != 0 && count > std::numeric_limits<size_t>::max() / size) {
                return size_t{0};
            }
            const size_t bytes = size * count;
            // Writing after a seek back overwrites first and grows only by the rest: 20 bytes at
            // position 90 of 100 replace 10 and extend the buffer to 110.
            if (self._position + bytes > self._bytes.size()) {
                self._bytes.resize(self._position + bytes);
            }
            std::memcpy(self._bytes.data() + self._position, data, bytes);
            self._position += bytes;
            return count;
        };
        // The encoder does not own the stream; it is freed below.
        _stream->close = [](SDL_RWops*) { return 0; };
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    // Frees only the SDL_RWops structure and does not call its close function; the bytes belong to
    // the vector.
    ~MemoryStream() { SDL_FreeRW(_stream); }

    SDL_RWops* Stream() { return _stream; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    static MemoryStream& Self(SDL_RWops* stream) {
        return *static_cast<MemoryStream*>(stream->hidden.unknown.data1);
    }

    SDL_RWops* _stream;
    std::vector<std::uint8_t> _bytes;
    std::size_t _position = 0;
};

void Save(const Texture& picture, const std::filesystem::path& path, const Encoder& encode) {
    const auto fail = [&](const std::string& reason) {
        throw std::runtime_error("cannot write picture " + path.string() + ": " + reason);
    };
    // Checked before the folders are created, so an empty picture leaves no trace on disk.
    if (picture.Width() == 0 || picture.Height() == 0) {
        fail("the picture is empty");
    }
    if (path.has_parent_path()) {
        // With an error code a failure does not throw here, but is reported by `fail` with the
        // picture's path. Folders that already exist are no error.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            fail(error.message());
        }
    }
    // SDL only reads the pixels while saving; the cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.Pixels().data()), picture.Width(), picture.Height(), 32,
        picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        fail(SDL_GetError());
    }
    MemoryStream encoded;
    const int result = encode(surface, encoded.Stream());
    // The surface only borrowed the pixels, so the texture keeps them. It is freed before the
    // result is judged, because `fail` throws.
    SDL_FreeSurface(surface);
    // An encoder that reports success but delivers no bytes counts as failed too, otherwise an
    // empty file would replace the target.
    if (result != 0 || encoded.Bytes().empty()) {
        fail(result != 0 ? IMG_GetError() : "the encoder wrote nothing");
    }
    const std::vector<std::uint8_t>& bytes = encoded.Bytes();
    // Every write, the flush and the close are checked; on failure nothing is left at `path`.
    if (auto failure = AtomicFile::Write(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        fail(*failure);
    }
}
}  // namespace

void ImageWriter::SavePng(const Texture& picture, const std::filesystem::path& path) {
    Save(picture, path, [](SDL_Surface* surface, SDL_RWops* stream) {
        // The 0 tells SDL_image not to close the stream: its bytes are still needed, and
        // MemoryStream frees it.
        return IMG_SavePNG_RW(surface, stream, 0);
    });
}

void ImageWriter::SaveJpeg(const Texture& picture, const std::filesystem::path& path, int quality) {
    Save(picture, path, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

}  // namespace engine
