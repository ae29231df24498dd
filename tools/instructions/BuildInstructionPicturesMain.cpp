// Writes the step pictures of the instruction pages under <assets folder>/instructions and the
// side menu's banner and icons under <assets folder>/menu, then checks that every picture
// assets/instructions/instructions.json names exists and that the pictures stay small. Usage:
//   build_instruction_pictures <assets folder>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/ImageWriter.h"
#include "tools/content/PixelCanvas.h"
#include "tools/instructions/InstructionScenes.h"
#include "tools/instructions/MenuArt.h"
#include "tools/instructions/MockupParts.h"
#include "tools/instructions/SceneStyle.h"
#include "tools/instructions/Sketch.h"

namespace {

namespace fs = std::filesystem;
using instructions::ContentKind;
using instructions::InstructionScenes;
using instructions::MenuArt;
using instructions::MenuIcon;
using instructions::SceneStyle;
using instructions::Sketch;

// Flat shapes and small labels stay crisp at this quality.
constexpr int JpegQuality = 90;
// Shared by the step pictures, the banner and the icons: 2,097,152 bytes in all.
constexpr std::uintmax_t PicturesBudget = 2u * 1024u * 1024u;

using Painter = void (*)(Sketch&, const SceneStyle&);

// One painter can serve several kinds; the kind picks the SceneStyle passed to it, and the name
// becomes the file name.
struct PictureToMake {
    ContentKind kind;
    const char* name;
    Painter painter;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Names must be unique, since a repeated one would overwrite the earlier picture.
// "addon-imported" becomes addon-imported.jpg, which is how the content file has to refer to it.
const std::vector<PictureToMake>& Pictures() {
    static const std::vector<PictureToMake> pictures = {
        {ContentKind::Addon, "addon-file-ready", &InstructionScenes::FileReady},
        {ContentKind::Addon, "addon-open-with", &InstructionScenes::OpenWith},
        {ContentKind::Addon, "addon-importing", &InstructionScenes::Importing},
        {ContentKind::Addon, "addon-imported", &InstructionScenes::Imported},
        {ContentKind::Addon, "addon-activate", &InstructionScenes::ActivatePacks},
        {ContentKind::Addon, "addon-file-manager", &InstructionScenes::FileManager},
        {ContentKind::World, "world-file-ready", &InstructionScenes::FileReady},
        {ContentKind::World, "world-open-with", &InstructionScenes::OpenWith},
        {ContentKind::World, "world-importing", &InstructionScenes::Importing},
        {ContentKind::World, "world-list", &InstructionScenes::WorldList},
        {ContentKind::World, "world-file-manager", &InstructionScenes::FileManager},
        {ContentKind::Skins, "skins-file-ready", &InstructionScenes::FileReady},
        {ContentKind::Skins, "skins-open-with", &InstructionScenes::OpenWith},
        {ContentKind::Skins, "skins-imported", &InstructionScenes::Imported},
        {ContentKind::Skins, "skins-dressing-room", &InstructionScenes::DressingRoom},
        {ContentKind::Skins, "skins-file-manager", &InstructionScenes::FileManager},
    };
    return pictures;
}

struct IconToMake {
    MenuIcon icon;
    const char* name;
};

// The names become PNG file names in the menu folder.
constexpr IconToMake Icons[] = {
    {MenuIcon::Addons, "icon-addons"},   {MenuIcon::Instructions, "icon-instructions"},
    {MenuIcon::Privacy, "icon-privacy"}, {MenuIcon::Settings, "icon-settings"},
    {MenuIcon::Back, "icon-back"},       {MenuIcon::Chevron, "icon-chevron"},
};

// White with the painted coverage as alpha.
engine::Texture AsMask(const content::PixelCanvas& canvas) {
    engine::Texture painted = canvas.ToTexture();
    std::vector<std::uint8_t> pixels = painted.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Red has to be moved to alpha before the next line overwrites it. A pixel with red 128
        // becomes 255, 255, 255, 128, and one with red 0 becomes fully transparent.
        pixels[i + 3] = pixels[i];
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    }
    return engine::Texture(painted.Width(), painted.Height(), std::move(pixels));
}

// Reads the size back from disk. file_size throws if the file isn't there, so a picture that was
// not written ends the run through the catch in main.
std::uintmax_t Written(const fs::path& path) {
    const std::uintmax_t size = fs::file_size(path);
    std::printf("%-28s %7ju bytes\n", path.filename().string().c_str(), size);
    return size;
}

// Returns the bytes written, which Run adds to the total it holds against the budget.
std::uintmax_t MakeMenuArt(const fs::path& folder, engine::FontLibrary& fonts) {
    std::uintmax_t total = 0;
    content::PixelCanvas banner(MenuArt::BannerWidth, MenuArt::BannerHeight);
    Sketch bannerSketch(banner, &fonts);
    MenuArt::Banner(bannerSketch);
    engine::ImageWriter::SaveJpeg(banner.ToTexture(), folder / "banner.jpg", JpegQuality);
    total += Written(folder / "banner.jpg");
    for (const IconToMake& icon : Icons) {
        // A fresh canvas for each icon keeps the previous drawing out of the mask.
        content::PixelCanvas canvas(MenuArt::IconSize, MenuArt::IconSize);
        Sketch sketch(canvas, &fonts);
        MenuArt::Icon(sketch, icon.icon);
        const fs::path path = folder / (std::string(icon.name) + ".png");
        // PNG rather than JPEG, because the mask lives in the alpha channel and JPEG has none.
        engine::ImageWriter::SavePng(AsMask(canvas), path);
        total += Written(path);
    }
    return total;
}

// Every "picture" the content file names, as paths relative to the assets folder.
std::set<std::string> NamedPictures(const fs::path& contentFile) {
    std::ifstream file(contentFile);
    // With exceptions turned off, a syntax error gives a discarded value, which allows an error
    // that names the file. A file that can't be opened ends up there too, since empty input is not
    // valid JSON.
    const auto document = nlohmann::json::parse(file, nullptr, false);
    if (document.is_discarded()) {
        throw std::runtime_error(contentFile.string() + ": not valid JSON");
    }
    std::set<std::string> named;
    // A lambda can't refer to itself by name, so it receives itself as `self`. The explicit void
    // return type is needed because the recursive calls come before a type could be deduced.
    const auto collect = [&named](const nlohmann::json& node, const auto& self) -> void {
        if (node.is_object()) {
            // A "picture" that isn't a string is not collected, but the walk below still goes into
            // it.
            if (const auto picture = node.find("picture");
                picture != node.end() && picture->is_string()) {
                named.insert(picture->get<std::string>());
            }
            // Children are visited even when the object names a picture itself, so nesting depth
            // doesn't matter. Names used twice merge in the set.
            for (const auto& [key, value] : node.items()) {
                self(value, self);
            }
        } else if (node.is_array()) {
            for (const auto& value : node) {
                self(value, self);
            }
        }
    };
    collect(document, collect);
    return named;
}

// Paints everything first and checks afterwards, so the check sees the files of this run. Returns
// 0 when the named pictures exist and the total is within budget, otherwise 1.
int Run(const fs::path& assets) {
    // Declared before the sketches that are given its raw pointer, so it outlives them.
    const std::unique_ptr<engine::FontLibrary> fonts = engine::FontLibrary::Load();
    const fs::path folder = assets / "instructions";
    std::uintmax_t total = 0;
    for (const PictureToMake& picture : Pictures()) {
        content::PixelCanvas canvas(instructions::MockupParts::Width,
                                    instructions::MockupParts::Height);
        Sketch sketch(canvas, fonts.get());
        picture.painter(sketch, SceneStyle::For(picture.kind));
        const fs::path path = folder / (std::string(picture.name) + ".jpg");
        engine::ImageWriter::SaveJpeg(canvas.ToTexture(), path, JpegQuality);
        total += Written(path);
    }
    total += MakeMenuArt(assets / "menu", *fonts);
    const fs::path contentFile = folder / "instructions.json";
    int missing = 0;
    // Without a content file the check is skipped and the pictures are still made.
    if (fs::exists(contentFile)) {
        for (const std::string& named : NamedPictures(contentFile)) {
            // Names are resolved against the assets folder, not the instructions folder, so an
            // entry has to read like "instructions/addon-imported.jpg".
            if (!fs::is_regular_file(assets / named)) {
                std::fprintf(stderr, "%s names %s, which was not made\n",
                             contentFile.string().c_str(), named.c_str());
                // Counts on instead of stopping, so one run lists all the missing pictures.
                ++missing;
            }
        }
    }
    std::printf("instruction and menu pictures: %ju bytes in all\n", total);
    // Checked after the missing names are printed, so a run with both problems reports both. A
    // total of exactly the budget passes.
    if (total > PicturesBudget) {
        std::fprintf(stderr, "the pictures exceed their budget of %ju bytes\n", PicturesBudget);
        return 1;
    }
    return missing == 0 ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 for a failed run or check, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    // Errors from loading, saving, file sizes or the JSON check that derive from std::exception
    // end here as one line on stderr. Pictures already written stay on disk.
    try {
        return Run(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
