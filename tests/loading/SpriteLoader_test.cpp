#include "loading/SpriteLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/render/ImageWriter.h"
#include "tests/support/PollUntil.h"

namespace catalogue {
namespace {

class SpriteLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("sprite_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the main thread's queue until the task ends (the decode finishes on a worker).
    template <class T>
    static void AwaitOnMainThread(const engine::Task<T>& task) {
        ASSERT_TRUE(testwait::PollUntil([&] { return task.IsCompleted(); },
                                        [] { engine::MainThreadDispatcher::Instance().Drain(); }));
    }
    static std::string FailureOf(const engine::Task<std::shared_ptr<engine::Sprite>>& task) {
        try {
            task.Result();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    }

    std::filesystem::path folder;
};

TEST_F(SpriteLoaderTest, PictureFileBecomesASpriteOfTheWholePicture) {
    const std::filesystem::path path = folder / "preview.png";
    std::vector<std::uint8_t> pixels(6 * 3 * 4, 0);
    pixels[0] = 255;  // top-left red
    pixels[3] = 255;
    engine::ImageWriter::SavePng(engine::Texture(6, 3, pixels), path);

    auto task = SpriteLoader::LoadSpriteFromFile(path.string());
    AwaitOnMainThread(task);
    const std::shared_ptr<engine::Sprite>& sprite = task.Result();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Region(), (engine::Rect{0, 0, 6, 3}));
    EXPECT_EQ(sprite->GetTexture()->Pixels(), pixels);
}

TEST_F(SpriteLoaderTest, MissingOrCorruptFileFailsTheTaskNamingTheFile) {
    const std::filesystem::path corrupt = folder / "broken.png";
    std::ofstream(corrupt) << "not a picture";
    for (const std::filesystem::path& path : {folder / "missing.png", corrupt}) {
        auto task = SpriteLoader::LoadSpriteFromFile(path.string());
        AwaitOnMainThread(task);
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_NE(FailureOf(task).find(path.string()), std::string::npos) << FailureOf(task);
    }
}

TEST_F(SpriteLoaderTest, ACachedStripTooTallFailsTheTaskNamingTheFile) {
    // 1x20000: few pixels, but fitted to a card it would be scaled to gigabytes.
    const std::filesystem::path path = folder / "preview";
    engine::ImageWriter::SavePng(engine::Texture(1, 20000, std::vector<std::uint8_t>(80000, 255)),
                                 path);
    auto task = SpriteLoader::LoadSpriteFromFile(path.string());
    AwaitOnMainThread(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(FailureOf(task), "cannot decode picture " + path.string() +
                                   ": 1x20000 pixels has a side longer than the limit of 16384 "
                                   "pixels");
}

}  // namespace
}  // namespace catalogue
