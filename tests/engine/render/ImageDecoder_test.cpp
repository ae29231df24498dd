#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/render/ImageWriter.h"
#include "tests/engine/render/RendererTestSupport.h"

namespace engine {
namespace {

using test::Rgba;

class ImageDecoderTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("image_decoder_test_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
};

TEST_F(ImageDecoderTest, PngRoundTripsExactly) {
    const auto picture = test::TwoRowTexture(3, 4, {10, 20, 30, 255}, {200, 100, 0, 128});
    ImageWriter::SavePng(*picture, folder / "two.png");
    const auto decoded = ImageDecoder::LoadFile(folder / "two.png");
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 4);
    EXPECT_EQ(decoded->Pixels(), picture->Pixels());
    EXPECT_EQ(decoded->Name(), (folder / "two.png").string());
}

TEST_F(ImageDecoderTest, DecodesJpeg) {
    const auto picture = test::TwoRowTexture(16, 16, {255, 0, 0, 255}, {0, 0, 255, 255});
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->Pixels().data()), 16,
                                           16, 32, 64, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const auto path = folder / "photo.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    const auto decoded = ImageDecoder::Decode(ReadBytes(path), "photo.jpg");
    ASSERT_EQ(decoded->Width(), 16);
    ASSERT_EQ(decoded->Height(), 16);
    EXPECT_TRUE(test::Near(test::PixelAt(*decoded, 8, 2), {255, 0, 0, 255}, 40));
    EXPECT_TRUE(test::Near(test::PixelAt(*decoded, 8, 13), {0, 0, 255, 255}, 40));
}

TEST_F(ImageDecoderTest, DamagedInputThrowsNamingTheFile) {
    const auto picture = test::TwoRowTexture(8, 8, {1, 2, 3, 255}, {4, 5, 6, 255});
    ImageWriter::SavePng(*picture, folder / "whole.png");
    std::vector<std::uint8_t> truncated = ReadBytes(folder / "whole.png");
    truncated.resize(truncated.size() / 2);
    std::ofstream(folder / "broken.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(truncated.data()),
               static_cast<std::streamsize>(truncated.size()));
    std::ofstream(folder / "text.png") << "not a picture at all";

    for (const char* name : {"broken.png", "text.png", "missing.png"}) {
        try {
            ImageDecoder::LoadFile(folder / name);
            ADD_FAILURE() << name << " decoded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

TEST_F(ImageDecoderTest, DecodesOnSeveralThreadsAtOnce) {
    const auto picture = test::TwoRowTexture(32, 32, {9, 8, 7, 255}, {1, 2, 3, 255});
    ImageWriter::SavePng(*picture, folder / "shared.png");
    const std::vector<std::uint8_t> bytes = ReadBytes(folder / "shared.png");
    std::vector<int> widths(4, 0);
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        workers.emplace_back([&, i] {
            for (int round = 0; round < 10; ++round) {
                widths[i] = ImageDecoder::Decode(bytes, "shared.png")->Width();
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(widths, std::vector<int>(4, 32));
}

}  // namespace
}  // namespace engine
