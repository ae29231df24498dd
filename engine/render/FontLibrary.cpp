/*
 * Reads two font files into memory once and opens them at whole pixel sizes on demand, keeping
 * each opened size until the library is destroyed. Measuring and line metrics round the requested
 * size, fetch the font at that size and scale SDL_ttf's whole-number results back to the
 * fractional size. The opened fonts read from the library's own bytes, so those must outlive them.
 * Loading starts SDL_ttf and destruction stops it.
 */
#include "engine/render/FontLibrary.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/BoundedFileReader.h"

namespace engine {
namespace {

constexpr const char* RegularFile = "DejaVuSans.ttf";
constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

// Far above any font the app ships.
constexpr std::uint64_t MostFontBytes = std::uint64_t{64} << 20;

// An empty file is rejected as well, so a caller gets bytes or an exception.
std::vector<char> ReadFontFile(const std::filesystem::path& path) {
    const BoundedFileReader::Result file = BoundedFileReader::TryRead(path, MostFontBytes);
    if (file.problem != BoundedFileReader::Problem::None) {
        throw std::runtime_error("font file " + path.string() + " cannot be used: " + file.reason);
    }
    if (file.content.empty()) {
        throw std::runtime_error("font file " + path.string() + " is empty");
    }
    return {file.content.begin(), file.content.end()};
}

// Never returns less than 1, so the callers can divide by the result: 15.6 gives 16 and 0.3 gives
// 1.
int WholeSize(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

}  // namespace

std::filesystem::path FontLibrary::DefaultDirectory() {
    // A variable set to an empty string counts as unset.
    if (const char* dir = std::getenv("CATALOGUE_FONT_DIR"); dir && *dir) {
        return dir;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

std::unique_ptr<FontLibrary> FontLibrary::Load() {
    return Load(DefaultDirectory());
}

std::unique_ptr<FontLibrary> FontLibrary::Load(const std::filesystem::path& directory) {
    // Both files are read before TTF_Init, so a missing one throws without leaving the font engine
    // started.
    std::vector<char> regular = ReadFontFile(directory / RegularFile);
    std::vector<char> bold = ReadFontFile(directory / BoldFile);
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font engine: ") + TTF_GetError());
    }
    // From here the destructor pairs TTF_Quit with the TTF_Init above, also when the check below
    // throws.
    std::unique_ptr<FontLibrary> library(new FontLibrary(std::move(regular), std::move(bold)));
    // A file that is there but is no font fails here rather than on the first label.
    if (!library->Font(FontWeight::Regular, FontSlant::Upright, 16) ||
        !library->Font(FontWeight::Bold, FontSlant::Upright, 16)) {
        throw std::runtime_error("fonts in " + directory.string() +
                                 " cannot be opened: " + TTF_GetError());
    }
    return library;
}

FontLibrary::FontLibrary(std::vector<char> regular, std::vector<char> bold)
    : _regularData(std::move(regular)), _boldData(std::move(bold)) {}

FontLibrary::~FontLibrary() {
    // The map can hold null entries from failed opens. Fonts must be closed before TTF_Quit.
    for (auto& [key, font] : _fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

TTF_Font* FontLibrary::Font(FontWeight weight, FontSlant slant, int pixelSize) {
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    pixelSize = std::max(1, pixelSize);
    const auto key = std::make_tuple(weight, slant, pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        return it->second;
    }
    const std::vector<char>& data = weight == FontWeight::Bold ? _boldData : _regularData;
    // The bytes stay owned by the library, so the stream must not free them.
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error("cannot open the UI font at " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
    } else {
        // Fractional advances keep widths proportional between the layout size and the drawn size.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        // The style is set on the opened font itself, so slant is part of the key although both
        // slants use the same bytes.
        if (slant == FontSlant::Italic) {
            TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
        }
    }
    // A null result is kept too: a size that failed is logged once and not tried again.
    _fonts.emplace(key, font);
    return font;
}

float FontLibrary::MeasureWidth(std::string_view utf8, const FontStyle& style) {
    if (utf8.empty()) {
        return 0.0f;
    }
    const int size = WholeSize(style.pixelSize);
    TTF_Font* font = Font(style.weight, style.slant, size);
    int width = 0;
    // TTF_SizeUTF8 wants a terminated string; runs arrive as views into larger text.
    const std::string text(utf8);
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
        return 0.0f;
    }
    // A 15.6 pixel style is measured at 16; a width of 80 then becomes 80 * 15.6 / 16 = 78.
    return static_cast<float>(width) * style.pixelSize / static_cast<float>(size);
}

LineMetrics FontLibrary::Metrics(const FontStyle& style) {
    const int size = WholeSize(style.pixelSize);
    TTF_Font* font = Font(style.weight, style.slant, size);
    if (!font) {
        return {};
    }
    const float ratio = style.pixelSize / static_cast<float>(size);
    // SDL_ttf gives the descent as a negative number, so its sign is flipped to make a distance.
    return {static_cast<float>(TTF_FontAscent(font)) * ratio,
            static_cast<float>(-TTF_FontDescent(font)) * ratio,
            static_cast<float>(TTF_FontLineSkip(font)) * ratio};
}

}  // namespace engine
