#pragma once
// The creatives the simulated networks serve: every one is a test ad and says so. Read from the
// packaged "ads/test-creatives.json":
//
//   {"label": "Test Ad", "adChoicesLogo": "ads/ad-choices.png",
//    "creatives": [{"advertiser": "...", "headline": "...", "body": "...", "callToAction": "...",
//                   "accent": "#3D5AFE", "icon": "ads/....png", "image": "ads/....jpg"}]}
//
// Picture paths are relative to the packaged assets folder; pictures are decoded when the file is
// read, so ads can be handed to any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace sdk {

struct TestCreative {
    std::string advertiser;
    std::string headline;
    std::string body;
    std::string callToAction;
    std::uint32_t accent = 0x3D5AFE;
    std::shared_ptr<engine::Texture> icon;
    std::shared_ptr<engine::Texture> image;
};

struct TestCreatives {
    std::string label = "Test Ad";
    std::shared_ptr<engine::Texture> adChoicesLogo;
    std::vector<TestCreative> creatives;

    // Throws std::runtime_error naming the file and the entry, or the picture that cannot be read.
    static TestCreatives FromFile(const std::filesystem::path& file,
                                  const std::filesystem::path& assetsFolder);
    // One plain creative without pictures, for tests that need no assets.
    static TestCreatives Plain();
};

}  // namespace sdk
