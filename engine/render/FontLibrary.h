#pragma once
// The UI font (DejaVu Sans regular and bold, italic synthesised) opened with SDL_ttf. Measures text
// in design pixels for layout and hands the renderer fonts at whole pixel sizes for rasterising.
// Main thread only.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/TextMeasurer.h"

namespace engine {

class FontLibrary final : public TextMeasurer {
public:
    // Reads the fonts from DefaultDirectory(). Throws std::runtime_error naming the missing or
    // unreadable file.
    static std::unique_ptr<FontLibrary> Load();
    static std::unique_ptr<FontLibrary> Load(const std::filesystem::path& directory);
    // CATALOGUE_FONT_DIR when set, otherwise the system's DejaVu folder.
    static std::filesystem::path DefaultDirectory();

    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    float MeasureWidth(std::string_view utf8, const FontStyle& style) override;
    LineMetrics Metrics(const FontStyle& style) override;

    // The font at `pixelSize` (at least 1), opened on first use and kept. Null only when SDL_ttf
    // fails (logged).
    TTF_Font* Font(FontWeight weight, FontSlant slant, int pixelSize);

private:
    FontLibrary(std::vector<char> regular, std::vector<char> bold);

    std::vector<char> _regularData;
    std::vector<char> _boldData;
    std::map<std::tuple<FontWeight, FontSlant, int>, TTF_Font*> _fonts;
};

}  // namespace engine
