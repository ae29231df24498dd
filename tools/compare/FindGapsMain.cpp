// Looks for a gap in screenshots taken while pages slide: a band where no page covers the window
// and its background colour shows from edge to edge.
//
//   find_gaps [--background RRGGBB] SHOT.png...
//
// Pages slide sideways, so a gap is a band of columns. The background defaults to the app window's
// clear colour (F2F3F7). A column is open when at least 98% of its pixels lie within 6 of the
// background in every channel; a picture has a gap when its open columns make up 1% or more of its
// width: thinner seams are a page edge's antialiasing. Pages draw a header or a backdrop in other
// colours across their top, so a page never opens a whole column of its own (rows it may: the
// list's background shows between its cards). Exit 0 when no picture has a
// gap, 1 when one has (each named, with its open share), 2 when a picture cannot be read or the
// arguments are wrong.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageDecoder.h"

namespace {
constexpr int ChannelTolerance = 6;
constexpr double OpenLineShare = 0.98;
constexpr double GapShare = 0.01;

struct Rgb {
    int r = 0xF2;
    int g = 0xF3;
    int b = 0xF7;
};

bool ParseColour(const std::string& text, Rgb& colour) {
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    const long value = std::strtol(text.c_str(), nullptr, 16);
    colour = {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
              static_cast<int>(value & 0xFF)};
    return true;
}

bool IsBackground(const std::vector<std::uint8_t>& pixels, std::size_t at, Rgb background) {
    return std::abs(pixels[at] - background.r) <= ChannelTolerance &&
           std::abs(pixels[at + 1] - background.g) <= ChannelTolerance &&
           std::abs(pixels[at + 2] - background.b) <= ChannelTolerance;
}

// Share of the columns that are open.
double OpenColumnShare(const engine::Texture& shot, Rgb background) {
    const int width = shot.Width();
    const int height = shot.Height();
    int open = 0;
    for (int x = 0; x < width; ++x) {
        int matching = 0;
        for (int y = 0; y < height; ++y) {
            matching += IsBackground(shot.Pixels(), (static_cast<std::size_t>(y) * width + x) * 4,
                                     background);
        }
        open += matching >= OpenLineShare * height;
    }
    return width > 0 ? static_cast<double>(open) / width : 0.0;
}
}  // namespace

int main(int argc, char** argv) {
    Rgb background;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--background") {
            if (i + 1 >= argc || !ParseColour(argv[i + 1], background)) {
                std::cerr << "error: --background takes a colour RRGGBB\n";
                return 2;
            }
            ++i;
        } else {
            files.push_back(argument);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: " << argv[0] << " [--background RRGGBB] SHOT.png...\n";
        return 2;
    }
    int gaps = 0;
    for (const std::string& file : files) {
        std::shared_ptr<engine::Texture> shot;
        try {
            shot = engine::ImageDecoder::LoadFile(file);
        } catch (const std::exception& error) {
            std::cerr << "error: " << error.what() << "\n";
            return 2;
        }
        const double columns = OpenColumnShare(*shot, background);
        if (columns >= GapShare) {
            ++gaps;
            std::cout << "GAP " << file << ": " << columns * 100.0 << "% of the columns open\n";
        }
    }
    std::cout << files.size() << " pictures, " << gaps << " with a gap\n";
    return gaps == 0 ? 0 : 1;
}
