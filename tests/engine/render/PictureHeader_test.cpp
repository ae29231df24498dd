/*
 * Feeds hand-built PNG and JPEG bytes to the header reader and checks what it reports. Two
 * builders assemble just enough of each format, one table lists headers that must be read, and a
 * second lists input that must be refused with an exact message. No real image data is involved,
 * so sizes such as 60000x60000 cost nothing.
 */
#include "engine/render/PictureHeader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Signature, then an IHDR chunk up to its last field, 29 bytes in all; nothing follows, not even
// the chunk's checksum.
Bytes Png(std::uint32_t width, std::uint32_t height) {
    Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t value : {width, height}) {
        // Writes the highest byte first: 640 is 0x280 and becomes 00 00 02 80.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0});
    return bytes;
}

// A JPEG's markers around made-up scan data: an optional APP1 segment holding a whole thumbnail,
// a frame header of the size, a scan, and the end marker unless cut short.
Bytes Jpeg(int width, int height, bool withThumbnail, bool ended) {
    Bytes bytes = {0xFF, 0xD8};
    if (withThumbnail) {
        // The length 0x0C counts its own two bytes plus the ten that follow. The thumbnail's end
        // marker lies inside the segment, so a reader that merely searched for 0xFF 0xD9 would
        // take a cut file for a whole one.
        bytes.insert(bytes.end(),
                     {0xFF, 0xE1, 0x00, 0x0C, 'E', 'x', 'i', 'f', 0, 0, 0xFF, 0xD8, 0xFF, 0xD9});
    }
    // Height comes before width, each as two bytes with the high one first: 300 is written as 0x01
    // 0x2C.
    bytes.insert(bytes.end(),
                 {0xFF, 0xC0, 0x00, 0x0B, 8, static_cast<std::uint8_t>(height >> 8),
                  static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(width >> 8),
                  static_cast<std::uint8_t>(width), 1, 1, 0x11, 0});
    bytes.insert(bytes.end(), {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0, 0, 0x3F, 0});
    // Compressed data: a stuffed 0xFF and a restart marker, never an end marker.
    bytes.insert(bytes.end(), {0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56});
    if (ended) {
        bytes.insert(bytes.end(), {0xFF, 0xD9});
    }
    return bytes;
}

struct HeaderCase {
    const char* name;
    Bytes bytes;
    PictureHeader::Format format;
    int width;
    int height;
    bool complete;
};

class PictureHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// The problem text is streamed into the assertion, so a refused header says why in the test
// output.
TEST_P(PictureHeaderTest, ReadsTheFormatSizeAndWholeness) {
    std::string problem;
    const auto header = PictureHeader::Read(GetParam().bytes, &problem);
    ASSERT_TRUE(header) << problem;
    EXPECT_EQ(header->format, GetParam().format);
    EXPECT_EQ(header->width, GetParam().width);
    EXPECT_EQ(header->height, GetParam().height);
    EXPECT_EQ(header->complete, GetParam().complete);
}

// The PNG cases expect complete although their bytes stop inside the header chunk; telling whole
// from cut short is exercised by the JPEG cases alone.
INSTANTIATE_TEST_SUITE_P(
    PictureHeader, PictureHeaderTest,
    ::testing::Values(HeaderCase{"Png", Png(640, 480), PictureHeader::Format::Png, 640, 480, true},
                      HeaderCase{"HugePng", Png(60000, 60000), PictureHeader::Format::Png, 60000,
                                 60000, true},
                      HeaderCase{"Jpeg", Jpeg(300, 200, false, true), PictureHeader::Format::Jpeg,
                                 300, 200, true},
                      HeaderCase{"CutShortJpeg", Jpeg(300, 200, false, false),
                                 PictureHeader::Format::Jpeg, 300, 200, false},
                      HeaderCase{"CutShortJpegWithAWholeThumbnail", Jpeg(300, 200, true, false),
                                 PictureHeader::Format::Jpeg, 300, 200, false},
                      HeaderCase{"JpegWithAWholeThumbnail", Jpeg(300, 200, true, true),
                                 PictureHeader::Format::Jpeg, 300, 200, true}),
    testsupport::ByName());

struct RefusedCase {
    const char* name;
    Bytes bytes;
    const char* problem;
};

class PictureHeaderRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// The message is compared whole, so any change of wording in the reader has to be repeated in the
// table.
TEST_P(PictureHeaderRefusedTest, SaysWhy) {
    std::string problem;
    EXPECT_FALSE(PictureHeader::Read(GetParam().bytes, &problem));
    EXPECT_EQ(problem, GetParam().problem);
}

// The size must not exceed the current one, because resize would then pad with zeros instead of
// cutting.
Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Twenty bytes of PNG end right after the width; eight bytes of JPEG end between the two bytes of
// the height. 0x80000000 is one more than a signed 32-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    PictureHeader, PictureHeaderRefusedTest,
    ::testing::Values(
        RefusedCase{"Text", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG picture"},
        RefusedCase{"Empty", Bytes{}, "not a PNG or JPEG picture"},
        RefusedCase{"PngCutInItsHeader", Cut(Png(10, 10), 20),
                    "the PNG header is cut short or damaged"},
        RefusedCase{"PngOfNoPixels", Png(0, 10), "the PNG header gives an impossible size 0x10"},
        RefusedCase{"PngBeyondAnyInteger", Png(0x80000000u, 1),
                    "the PNG header gives an impossible size 2147483648x1"},
        RefusedCase{"JpegCutInItsHeader", Cut(Jpeg(10, 10, false, true), 8),
                    "the JPEG header is cut short or damaged"},
        RefusedCase{"JpegWithoutSize", Jpeg(0, 10, false, true),
                    "the JPEG header gives no picture size"}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
