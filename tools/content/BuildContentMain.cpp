// Writes the pictures and add-on archives that assets/catalogue.json refers to, the interface
// sounds under assets/sounds and the app's icons under assets/icons, then checks that every
// referenced file exists and that the assets folder stays small. Usage:
//   build_content <assets folder> <art direction file>
// The art direction file gives each add-on id its palette mood and the subject its pictures show;
// ids it does not name get a mood chosen from their id and a landscape.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/render/ImageWriter.h"
#include "tools/content/AddonArchive.h"
#include "tools/content/AppIconArtist.h"
#include "tools/content/ContentCatalogue.h"
#include "tools/content/InterfaceSoundArtist.h"
#include "tools/content/PackIconArtist.h"
#include "tools/content/Palette.h"
#include "tools/content/PictureFiles.h"
#include "tools/content/SeededRandom.h"
#include "tools/content/ShotArtist.h"
#include "tools/content/SubjectModels.h"

namespace {

using content::ContentEntry;
using content::SeededRandom;
namespace fs = std::filesystem;

constexpr int JpegQuality = 72;
// The limit is 6,291,456 bytes. The error text in Check spells out 6 MiB by hand, so change both
// together.
constexpr std::uintmax_t AssetsBudget = 6u * 1024u * 1024u;

// Creates missing parent folders first and replaces an existing file's content.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state that the write does not clear, so this
    // test also reports a path that could not be opened.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Must stay a name that SubjectModels::Find knows: Build dereferences the result for it without a
// test.
constexpr const char* DefaultSubject = "landscape";

// A default-constructed value stands for an id that the art direction file does not name.
struct Direction {
    std::string mood;  // empty: chosen from the id
    std::string subject = DefaultSubject;
};

using ArtDirection = std::map<std::string, Direction>;

ArtDirection LoadArtDirection(const fs::path& path) {
    std::ifstream file(path);
    // With exceptions turned off, bad JSON comes back as a discarded value. A file that could not
    // be opened reads as empty input and ends the same way, so one test below handles both.
    const auto document = nlohmann::json::parse(file, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error(path.string() + ": not a JSON object of id to direction");
    }
    ArtDirection directions;
    for (const auto& [id, item] : document.items()) {
        // The object test has to come first, because value() throws on other JSON types. A missing
        // key yields null, which is not a string and is refused too.
        if (!item.is_object() || !item.value("mood", nlohmann::json()).is_string() ||
            !item.value("subject", nlohmann::json()).is_string()) {
            throw std::runtime_error(path.string() + ": " + id +
                                     " needs a \"mood\" and a \"subject\" text");
        }
        const std::string subject = item["subject"].get<std::string>();
        // Subjects are checked here, before any picture is painted, even for ids the catalogue
        // lacks. An unknown mood shows up only in PaletteFor, when its entry is built and earlier
        // entries are already on disk.
        if (content::SubjectModels::Find(subject) == nullptr) {
            throw std::runtime_error(path.string() + ": " + id + ": unknown subject \"" + subject +
                                     "\"");
        }
        directions[id] = {item["mood"].get<std::string>(), subject};
    }
    return directions;
}

// The seed comes from the id alone, so renaming an add-on can change its colours. An empty mood in
// the file acts like an id that is not listed.
content::Palette PaletteFor(const ContentEntry& entry, const Direction& direction) {
    const auto seed = SeededRandom::HashOf(entry.id);
    if (direction.mood.empty()) {
        return content::Palette::ForSeed(seed);
    }
    const auto palette = content::Palette::ForMood(direction.mood, seed);
    if (!palette) {
        throw std::runtime_error(entry.id + ": unknown mood \"" + direction.mood + "\"");
    }
    return *palette;
}

void Picture(const fs::path& path, int width, int height, const content::Palette& palette,
             const content::Subject& subject, int shot, const std::string& seedName) {
    content::PixelCanvas canvas(width, height);
    content::ShotArtist::Paint(canvas, palette, subject, shot, SeededRandom::HashOf(seedName));
    engine::ImageWriter::SaveJpeg(canvas.ToTexture(), path, JpegQuality);
}

// Shot 0 is the preview, and image i takes shot i + 1 with a seed name of its own: the second
// image (i = 1) is shot 2, seeded from the id plus "/image-1". Reordering an entry's images
// therefore changes what each file shows.
void Build(const fs::path& assets, const ContentEntry& entry, const ArtDirection& directions) {
    const auto found = directions.find(entry.id);
    const Direction direction = found == directions.end() ? Direction{} : found->second;
    const auto palette = PaletteFor(entry, direction);
    // Find returns null for unknown names, but the subject here is either one LoadArtDirection
    // accepted or the default.
    const content::Subject& subject = *content::SubjectModels::Find(direction.subject);
    // Each picture is its own shot: another side, distance, time of day or arrangement.
    Picture(assets / entry.preview, 640, 360, palette, subject, 0, entry.id + "/preview");
    for (std::size_t i = 0; i < entry.images.size(); ++i) {
        Picture(assets / entry.images[i], 960, 540, palette, subject, static_cast<int>(i) + 1,
                entry.id + "/image-" + std::to_string(i));
    }
    content::PixelCanvas icon(128, 128);
    content::PackIconArtist::Paint(icon, palette, SeededRandom::HashOf(entry.id + "/icon"));
    // The icon is encoded in memory and goes only into the archive. Build throws for a file name
    // of neither add-on kind, by which time this entry's pictures are already written.
    WriteFile(assets / entry.file, content::AddonArchive::Build(
                                       entry, content::PictureFiles::PngBytes(icon.ToTexture())));
}

// Every file the catalogue names must now exist (the catalogue reader already kept paths inside
// the assets folder).
void Check(const fs::path& assets, const std::vector<ContentEntry>& entries) {
    for (const auto& entry : entries) {
        std::vector<std::string> paths = entry.images;
        paths.push_back(entry.preview);
        paths.push_back(entry.file);
        for (const auto& path : paths) {
            if (!fs::is_regular_file(assets / path)) {
                throw std::runtime_error(entry.id + ": missing file " + path);
            }
        }
    }
    // Counts every regular file below the folder, including the catalogue and leftovers of earlier
    // runs, so stale files use up the budget too.
    std::uintmax_t total = 0;
    for (const auto& item : fs::recursive_directory_iterator(assets)) {
        if (item.is_regular_file()) {
            total += item.file_size();
        }
    }
    // Printed before the test so that the size is also seen when the budget is exceeded.
    std::printf("%zu add-ons, assets folder %.2f MiB\n", entries.size(),
                static_cast<double>(total) / (1024.0 * 1024.0));
    // Exactly 6 MiB still passes.
    if (total > AssetsBudget) {
        throw std::runtime_error("assets folder is larger than 6 MiB");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets folder> <art direction file>\n", argv[0]);
        return 2;
    }
    try {
        // IMG_Init returns the set of formats that are ready, so the JPEG bit is tested rather
        // than the whole value.
        if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
            throw std::runtime_error(std::string("JPEG support unavailable: ") + IMG_GetError());
        }
        const fs::path assets(argv[1]);
        // Both inputs are read before the first Build, so a malformed one stops the run before
        // anything is written.
        const auto entries = content::ContentCatalogue::Load(assets / "catalogue.json");
        const auto directions = LoadArtDirection(argv[2]);
        for (const auto& entry : entries) {
            Build(assets, entry, directions);
        }
        content::InterfaceSoundArtist::WriteAll(assets / "sounds");
        content::AppIconArtist::WriteAll(assets / "icons");
        // Has to come last: the sounds and icons count towards the total.
        Check(assets, entries);
        IMG_Quit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "build_content: %s\n", error.what());
        return 1;
    }
    return 0;
}
