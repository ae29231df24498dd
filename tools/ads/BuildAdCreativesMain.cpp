// Writes the pictures of the test-ad creatives into the assets folder:
//
//   build_ad_creatives ASSETS_FOLDER
//
// ads/<id>.jpg (720x720, quality 85), ads/<id>-icon.png (192x192) for every advertiser, and
// ads/ad-choices.png (48x48). The texts live in ads/test-creatives.json, written by hand.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/render/ImageWriter.h"
#include "tools/ads/CreativeArtist.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "ads";
        for (const adcreatives::CreativeArt& art : adcreatives::Creatives()) {
            engine::ImageWriter::SaveJpeg(*adcreatives::PaintAdPicture(art, 720).ToTexture(),
                                          folder / (art.id + ".jpg"), 85);
            engine::ImageWriter::SavePng(*adcreatives::PaintIcon(art, 192).ToTexture(),
                                         folder / (art.id + "-icon.png"));
        }
        engine::ImageWriter::SavePng(*adcreatives::PaintAdChoices(48).ToTexture(),
                                     folder / "ad-choices.png");
        std::printf("wrote %zu creatives into %s\n", adcreatives::Creatives().size(),
                    folder.string().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
    return 0;
}
