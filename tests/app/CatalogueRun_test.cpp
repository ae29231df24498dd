// The real app, headless and scripted, in this process: it starts into the packaged catalogue (the
// consent is stored already and no ad fills, so the list comes when the start-up wait runs out),
// sweeping away what unfinished copies left; a fling moves the list, flinging back brings the same
// screen again, and the back key keeps it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/AppScene.h"
#include "engine/platform/Paths.h"
#include "engine/render/ImageDecoder.h"
#include "engine/runtime/Application.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

// Mean absolute difference of two same-sized pictures, per channel, 0..255.
double MeanDifference(const engine::Texture& a, const engine::Texture& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        sum += std::abs(static_cast<int>(a.Pixels()[i]) - static_cast<int>(b.Pixels()[i]));
    }
    return sum / static_cast<double>(a.Pixels().size());
}

TEST(CatalogueRunTest, TheListScrollsAwayAndBack) {
    const fs::path folder =
        fs::temp_directory_path() / ("catalogue-run-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
    // What a copy killed mid-way in an earlier run left: gone at the start of this one.
    const fs::path leftover = folder / "data" / "addons" / "sky-castle.mcaddon.part-Ab12Cd";
    fs::create_directories(leftover.parent_path());
    std::ofstream(leftover) << "half a copy";
    const auto shot = [&](const char* name) { return (folder / name).string(); };
    std::ofstream(folder / "run.script")
        << "wait seconds 8\n"
        << "screenshot " << shot("top.png") << "\n"
        << "drag 540 1500 540 500 0.15\nwait seconds 1.5\n"
        << "screenshot " << shot("moved.png") << "\n"
        << "drag 540 300 540 1700 0.1\nwait seconds 1.5\n"
        << "drag 540 300 540 1700 0.1\nwait seconds 2\n"
        << "screenshot " << shot("back.png") << "\n"
        << "back\nwait frames 30\n"
        << "screenshot " << shot("after-back-key.png") << "\nquit\n";

    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "prefs.json")
        << R"({"strings": {"IsAdmobNpa": "0", "IsVendorAdsConsent": "true"}})";
    engine::ApplicationOptions options;
    options.mode = engine::RunMode::Headless;
    options.script = folder / "run.script";
    options.dataDir = folder / "data";
    options.language = engine::SystemLanguage::English;
    options.renderScale = 0.25f;
    {
        engine::Application app(options);
        ASSERT_EQ(app.Run([](engine::Application& running) {
            running.AddShutdownCallback(ReleasePages);
            AppSceneOptions scene;
            scene.ads.fill = sdk::FillMode::Never;
            BuildAppScene(running.GetScene(), scene);
        }),
                  0);
    }

    EXPECT_FALSE(fs::exists(leftover)) << "an unfinished copy was left in the data folder";
    const auto top = engine::ImageDecoder::LoadFile(folder / "top.png");
    const auto moved = engine::ImageDecoder::LoadFile(folder / "moved.png");
    const auto back = engine::ImageDecoder::LoadFile(folder / "back.png");
    EXPECT_GT(MeanDifference(*top, *moved), 10.0) << "the fling did not move the list";
    EXPECT_LT(MeanDifference(*top, *back), 1.0) << "the list did not come back to its top";
    // The list is the bottom page: the back key must not leave an empty screen.
    const auto afterBackKey = engine::ImageDecoder::LoadFile(folder / "after-back-key.png");
    EXPECT_LT(MeanDifference(*back, *afterBackKey), 1.0) << "the back key closed the list";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace catalogue
