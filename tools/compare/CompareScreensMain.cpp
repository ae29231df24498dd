// Compares two screenshots of the same scene and says whether they look the same: small
// resampling differences pass, a missing, added or moved piece does not.
//
//   compare_screens BEFORE.png AFTER.png [DIFF.png]
//
// A pixel counts as different when a channel differs by more than 64 of 255; the pictures look
// the same when under 0.5% of the pixels differ and no 8x8 block is more than half different
// (a piece that moved leaves whole blocks behind). Exit 0 when they look the same, 1 when not,
// 2 when a picture cannot be read. DIFF.png, when given, shows the different pixels in red.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageWriter.h"

namespace {
constexpr int ChannelTolerance = 64;
constexpr double MostDifferentShare = 0.005;
constexpr int Block = 8;

bool Differs(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
             std::size_t at) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(static_cast<int>(a[at + channel]) - static_cast<int>(b[at + channel])) >
            ChannelTolerance) {
            return true;
        }
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: " << argv[0] << " BEFORE.png AFTER.png [DIFF.png]\n";
        return 2;
    }
    std::shared_ptr<engine::Texture> before;
    std::shared_ptr<engine::Texture> after;
    try {
        before = engine::ImageDecoder::LoadFile(argv[1]);
        after = engine::ImageDecoder::LoadFile(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
    if (before->Width() != after->Width() || before->Height() != after->Height()) {
        std::cout << "DIFFERENT sizes: " << before->Width() << "x" << before->Height() << " vs "
                  << after->Width() << "x" << after->Height() << "\n";
        return 1;
    }
    const int width = before->Width();
    const int height = before->Height();
    const auto& a = before->Pixels();
    const auto& b = after->Pixels();
    std::vector<std::uint8_t> diff(a.size());
    std::size_t different = 0;
    double totalDifference = 0.0;
    const int blockColumns = (width + Block - 1) / Block;
    std::vector<int> blockCounts(static_cast<std::size_t>(blockColumns) *
                                 ((height + Block - 1) / Block));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                totalDifference +=
                    std::abs(static_cast<int>(a[at + channel]) - static_cast<int>(b[at + channel]));
            }
            const bool differs = Differs(a, b, at);
            const auto grey = static_cast<std::uint8_t>((a[at] + a[at + 1] + a[at + 2]) / 6 + 128);
            diff[at] = differs ? 255 : grey;
            diff[at + 1] = differs ? 0 : grey;
            diff[at + 2] = differs ? 0 : grey;
            diff[at + 3] = 255;
            if (differs) {
                ++different;
                ++blockCounts[static_cast<std::size_t>(y / Block) * blockColumns + x / Block];
            }
        }
    }
    const int worstBlock = *std::max_element(blockCounts.begin(), blockCounts.end());
    const double share = static_cast<double>(different) / (static_cast<double>(width) * height);
    const double mean = totalDifference / (static_cast<double>(width) * height * 3);
    const bool same = share < MostDifferentShare && worstBlock <= Block * Block / 2;
    std::cout << (same ? "same" : "DIFFERENT") << ": " << different << " pixels differ ("
              << share * 100.0 << "%), worst 8x8 block " << worstBlock
              << " pixels, mean channel difference " << mean << "\n";
    if (argc == 4) {
        try {
            engine::ImageWriter::SavePng(engine::Texture(width, height, std::move(diff), "diff"),
                                         argv[3]);
        } catch (const std::exception& error) {
            std::cerr << "error: " << error.what() << "\n";
            return 2;
        }
    }
    return same ? 0 : 1;
}
