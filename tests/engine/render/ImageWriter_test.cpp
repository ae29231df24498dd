/*
 * Saves a small two-colour picture to disk and checks the result by decoding it again, then makes
 * a write fail. Both tests work in a temporary folder that the fixture creates before and removes
 * after each of them. The failure case checks the error text, the older file and the leftover
 * temporary file.
 */
#include "engine/render/ImageWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/render/ImageDecoder.h"
#include "tests/engine/render/RendererTestSupport.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ImageWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("image-writer-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    std::shared_ptr<Texture> picture =
        test::TwoRowTexture(8, 6, {255, 255, 255, 255}, {0, 0, 0, 255});
};

TEST_F(ImageWriterTest, WritesPngAndJpegThatDecode) {
    ImageWriter::SavePng(*picture, folder / "nested" / "shot.png");
    ImageWriter::SaveJpeg(*picture, folder / "shot.jpg", 90);
    // PNG is lossless, so all bytes must match; JPEG is lossy, so only the width is compared
    // below.
    EXPECT_EQ(ImageDecoder::LoadFile(folder / "nested" / "shot.png")->Pixels(), picture->Pixels());
    EXPECT_EQ(ImageDecoder::LoadFile(folder / "shot.jpg")->Width(), 8);
}

TEST_F(ImageWriterTest, AFullDiskLeavesNoPictureAndKeepsTheOlderOne) {
    testfiles::WriteFile(folder / "shot.png", "the older picture");
    // Every write to /dev/full fails with "no space left on device".
    fs::create_symlink("/dev/full", folder / "shot.png.tmp");
    try {
        ImageWriter::SavePng(*picture, folder / "shot.png");
        FAIL() << "the write was reported as done";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("cannot write picture " + (folder / "shot.png").string()),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
    }
    EXPECT_EQ(testfiles::ReadFile(folder / "shot.png"), "the older picture");
    // symlink_status looks at the link itself and does not follow it to /dev/full.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "shot.png.tmp")));
}

}  // namespace
}  // namespace engine
