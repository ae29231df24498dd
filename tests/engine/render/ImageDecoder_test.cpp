/*
 * Runs ImageDecoder on bytes in memory and on files on disk, with both good and damaged input.
 * Each test works in a temporary folder of its own, which the fixture creates and removes.
 * Pictures are written there with ImageWriter or SDL, or headers are built by hand, and the tests
 * check the decoded pixels or the text of the exception. The size limits are static settings
 * shared by the whole process, so the test that changes them puts the defaults back.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
        // The running test's name is part of the path, so different tests run at the same time in
        // separate processes do not delete each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("image_decoder_test_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that stopped before TearDown left behind; mkfifo, for one, fails if
        // its path already exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    // A 16x16 JPEG, red above blue.
    std::vector<std::uint8_t> JpegBytes() const {
        const auto picture = test::TwoRowTexture(16, 16, {255, 0, 0, 255}, {0, 0, 255, 255});
        // The surface borrows the picture's pixels and does not copy them, so the picture must
        // outlive it. The pitch is 16 pixels * 4 bytes = 64. The const_cast is there because SDL
        // takes a non-const pointer.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->Pixels().data()),
                                               16, 16, 32, 64, SDL_PIXELFORMAT_RGBA32);
        const auto path = folder / "photo.jpg";
        // EXPECT and not ASSERT, because ASSERT needs a function returning void.
        EXPECT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return ReadBytes(path);
    }

    // Turns the outcome into one string, so a single comparison covers both cases: the exception's
    // text, or "decoded" if nothing was thrown. Exceptions other than std::runtime_error pass
    // through and fail the test.
    static std::string DecodeFailure(const std::vector<std::uint8_t>& bytes, const char* name) {
        try {
            ImageDecoder::Decode(bytes, name);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "decoded";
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
    const auto decoded = ImageDecoder::Decode(JpegBytes(), "photo.jpg");
    ASSERT_EQ(decoded->Width(), 16);
    ASSERT_EQ(decoded->Height(), 16);
    // JPEG is lossy, hence the wide tolerance of 40. Rows 2 and 13 keep away from the colour
    // change between rows 7 and 8, where the two colours may smear.
    EXPECT_TRUE(test::Near(test::PixelAt(*decoded, 8, 2), {255, 0, 0, 255}, 40));
    EXPECT_TRUE(test::Near(test::PixelAt(*decoded, 8, 13), {0, 0, 255, 255}, 40));
}

TEST_F(ImageDecoderTest, DamagedInputThrowsNamingTheFile) {
    const auto picture = test::TwoRowTexture(8, 8, {1, 2, 3, 255}, {4, 5, 6, 255});
    ImageWriter::SavePng(*picture, folder / "whole.png");
    std::vector<std::uint8_t> truncated = ReadBytes(folder / "whole.png");
    // The remaining half still starts with the PNG signature, so this file looks like a picture at
    // first, unlike text.png below.
    truncated.resize(truncated.size() / 2);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadFile reads it.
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

TEST_F(ImageDecoderTest, APipeOrAFolderInAPicturesPlaceIsRefusedAtOnceByName) {
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. A decoder
    // that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.png");
    for (const char* name : {"pipe.png", "folder.png"}) {
        try {
            ImageDecoder::LoadFile(folder / name);
            ADD_FAILURE() << name << " decoded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find((folder / name).string() + ": a "),
                      std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(", not a regular file"), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(ImageDecoderTest, DecodesOnSeveralThreadsAtOnce) {
    const auto picture = test::TwoRowTexture(32, 32, {9, 8, 7, 255}, {1, 2, 3, 255});
    ImageWriter::SavePng(*picture, folder / "shared.png");
    const std::vector<std::uint8_t> bytes = ReadBytes(folder / "shared.png");
    // One slot per worker, sized before the threads start, so no two threads write the same
    // element and no lock is needed. They are read only after the joins.
    std::vector<int> widths(4, 0);
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the worker
        // runs.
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

TEST_F(ImageDecoderTest, ACutShortJpegIsDamagedNotHalfGrey) {
    std::vector<std::uint8_t> bytes = JpegBytes();
    // Shows that the whole file decodes, so the failure below comes from the cut alone.
    ASSERT_EQ(DecodeFailure(bytes, "whole.jpg"), "decoded");
    // Cut in the middle of the compressed data, after the scan header.
    std::size_t scan = 2;
    // Walks the segments from just after the two-byte start marker until the start-of-scan marker
    // FF DA. A segment's big-endian length counts its own two bytes but not the marker, hence the
    // extra 2: a first segment with length 0x0010 moves scan from 2 to 20.
    while (!(bytes[scan] == 0xFF && bytes[scan + 1] == 0xDA)) {
        scan += 2 + ((bytes[scan + 2] << 8) | bytes[scan + 3]);
    }
    const std::size_t data = scan + 2 + ((bytes[scan + 2] << 8) | bytes[scan + 3]);
    ASSERT_LT(data + 4, bytes.size());
    // Keeps every header and the first half of what follows the scan header: of 100 such bytes, 50
    // stay.
    bytes.resize(data + (bytes.size() - data) / 2);
    EXPECT_EQ(DecodeFailure(bytes, "cut.jpg"),
              "cannot decode picture cut.jpg: the JPEG data stops before the end of the picture "
              "(cut short)");
}

TEST_F(ImageDecoderTest, AHugeSizeInTheHeaderIsRefusedBeforeDecoding) {
    // A whole PNG header claiming 60000x60000 pixels and little else: decoding it would take
    // gigabytes.
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                       0,    13,  'I',  'H',  'D',  'R',  0,    0,    0xEA, 0x60,
                                       0,    0,   0xEA, 0x60, 8,    6,    0,    0,    0};
    bytes.resize(200, 0);
    // 60000 (0xEA60) is also over the side limit, yet the message names the pixel limit, so the
    // pixel count is checked first.
    EXPECT_EQ(DecodeFailure(bytes, "huge.png"),
              "cannot decode picture huge.png: 60000x60000 pixels is more than the limit of "
              "40000000 pixels");
}

TEST_F(ImageDecoderTest, ASideLongerThanTheLimitIsRefusedWithTheFileNamed) {
    // Thin strips of a few hundred bytes pass the pixel count; fitted to a frame they would be
    // scaled to gigabytes. Each is a whole, valid PNG.
    struct Case {
        const char* name;
        int width;
        int height;
    };
    // Each strip has only 20000 pixels, far below 40000000, so nothing but the side limit can
    // refuse it.
    for (const Case& strip : {Case{"tall.png", 1, 20000}, Case{"wide.png", 20000, 1}}) {
        const auto picture =
            test::TwoRowTexture(strip.width, strip.height, {1, 2, 3, 255}, {4, 5, 6, 255});
        ImageWriter::SavePng(*picture, folder / strip.name);
        try {
            ImageDecoder::LoadFile(folder / strip.name);
            ADD_FAILURE() << strip.name << " decoded";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "cannot decode picture " + (folder / strip.name).string() + ": " +
                          std::to_string(strip.width) + "x" + std::to_string(strip.height) +
                          " pixels has a side longer than the limit of 16384 pixels");
        }
    }
    // A side exactly as long as the limit is still accepted.
    const auto longest =
        test::TwoRowTexture(1, ImageDecoder::DefaultMostSide, {1, 2, 3, 255}, {4, 5, 6, 255});
    ImageWriter::SavePng(*longest, folder / "longest.png");
    EXPECT_EQ(ImageDecoder::LoadFile(folder / "longest.png")->Height(),
              ImageDecoder::DefaultMostSide);
}

TEST_F(ImageDecoderTest, AHugeAreaWithinTheSideLimitIsRefusedBeforeDecoding) {
    // 16000x16000 in the header, a few bytes of data.
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                       0,    13,  'I',  'H',  'D',  'R',  0,    0,    0x3E, 0x80,
                                       0,    0,   0x3E, 0x80, 8,    6,    0,    0,    0};
    bytes.resize(200, 0);
    // 0x3E80 is 16000, within the side limit of 16384, but 16000 * 16000 = 256000000 pixels is
    // over the area limit.
    EXPECT_EQ(DecodeFailure(bytes, "area.png"),
              "cannot decode picture area.png: 16000x16000 pixels is more than the limit of "
              "40000000 pixels");
}

TEST_F(ImageDecoderTest, ThePictureSizeLimitIsASetting) {
    const std::vector<std::uint8_t> bytes = JpegBytes();
    // The photo has 16 * 16 = 256 pixels, so a limit of 255 refuses it and 256 lets it through:
    // the limit itself is allowed.
    ImageDecoder::SetMostPixels(255);
    const std::string failure = DecodeFailure(bytes, "photo.jpg");
    ImageDecoder::SetMostPixels(256);
    EXPECT_EQ(ImageDecoder::Decode(bytes, "photo.jpg")->Width(), 16);
    ImageDecoder::SetMostPixels(ImageDecoder::DefaultMostPixels);
    EXPECT_EQ(failure,
              "cannot decode picture photo.jpg: 16x16 pixels is more than the limit of 255 pixels");
    EXPECT_THROW(ImageDecoder::SetMostPixels(0), std::invalid_argument);

    ImageDecoder::SetMostSide(15);
    const std::string sideFailure = DecodeFailure(bytes, "photo.jpg");
    ImageDecoder::SetMostSide(ImageDecoder::DefaultMostSide);
    EXPECT_EQ(sideFailure,
              "cannot decode picture photo.jpg: 16x16 pixels has a side longer than the limit of "
              "15 pixels");
    EXPECT_THROW(ImageDecoder::SetMostSide(0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
