/*
 * Resamples in two separable passes. AxisTaps works out, for the columns and for the rows, which
 * source texels feed each output pixel; Scale runs the column taps over the region's rows into a
 * float buffer, then the row taps over that buffer into bytes. Colours stay multiplied by alpha
 * between the passes and are divided back at the end. Scale asks Fits before it allocates either
 * buffer, so both must clamp the region in the same way.
 */
#include "engine/render/ImageScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct Tap {
    int texel;
    float weight;
};

// For every output pixel along one axis, the source texels it reads and their weights (summing
// to 1): pixel i reads taps[first[i]] to taps[first[i + 1]]. `begin`..`end` is the region in
// texels, inside the picture.
struct AxisTaps {
    std::vector<std::size_t> first;
    std::vector<Tap> taps;

    AxisTaps(float begin, float end, int outputs) {
        // Texels per output pixel: 1 or more averages areas, less than 1 interpolates.
        const float step = (end - begin) / static_cast<float>(outputs);
        const int low = static_cast<int>(std::floor(begin));
        // The last texel the region touches: an end of 5.0 gives 4, and so does 4.2.
        const int high = std::max(low, static_cast<int>(std::ceil(end)) - 1);
        first.reserve(static_cast<std::size_t>(outputs) + 1);
        for (int i = 0; i < outputs; ++i) {
            const std::size_t start = taps.size();
            first.push_back(start);
            if (step >= 1.0f) {
                // Each texel weighs as much as its covered length. Region 0 to 5 on 2 pixels has
                // step 2.5: pixel 0 gets texels 0, 1 and 2 with 1, 1 and 0.5, normalised below to
                // 0.4, 0.4 and 0.2.
                const float from = begin + static_cast<float>(i) * step;
                const float to = from + step;
                for (int texel = std::max(low, static_cast<int>(std::floor(from)));
                     texel <= high && static_cast<float>(texel) < to; ++texel) {
                    const float covered = std::min(to, static_cast<float>(texel + 1)) -
                                          std::max(from, static_cast<float>(texel));
                    if (covered > 0.0f) {
                        taps.push_back({texel, covered});
                    }
                }
            } else {
                // Texel centres lie at half positions, hence the last -0.5. Region 0 to 2 on 4
                // pixels: pixel 1 has centre 0.25 and mixes texel 0 at 0.75 with texel 1 at 0.25;
                // pixel 0 has centre -0.25, and clamping makes both its taps read texel 0.
                const float centre = begin + (static_cast<float>(i) + 0.5f) * step - 0.5f;
                const float below = std::floor(centre);
                const float fraction = centre - below;
                taps.push_back({std::clamp(static_cast<int>(below), low, high), 1.0f - fraction});
                taps.push_back({std::clamp(static_cast<int>(below) + 1, low, high), fraction});
            }
            float total = 0.0f;
            for (std::size_t k = start; k < taps.size(); ++k) {
                total += taps[k].weight;
            }
            // A pixel left without positive weight reads the region's first texel, so each pixel
            // has a tap and the division below never meets zero.
            if (taps.size() == start || total <= 0.0f) {
                taps.resize(start);
                taps.push_back({low, 1.0f});
                continue;
            }
            for (std::size_t k = start; k < taps.size(); ++k) {
                taps[k].weight /= total;
            }
        }
        // Closing entry, so that first[i + 1] exists for the last pixel too.
        first.push_back(taps.size());
    }
};

// Values here are never negative: adding a half and truncating rounds to nearest.
std::uint8_t ToByte(float value) {
    // The cap keeps float error above 255 from overflowing the byte.
    return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f));
}
}  // namespace

bool ImageScaler::Fits(int width, int height) {
    return width <= MostSide && height <= MostSide &&
           static_cast<std::int64_t>(width) * height <= MostPixels;
}

bool ImageScaler::Fits(const Texture& picture, Rect region, int width, int height) {
    if (!Fits(width, height)) {
        return false;
    }
    const auto pictureHeight = static_cast<float>(picture.Height());
    const float top = std::clamp(region.y, 0.0f, pictureHeight);
    const float bottom = std::clamp(region.y + region.height, 0.0f, pictureHeight);
    // Counts the rows Scale's buffer will hold: 1.5 to 3.2 touches 3. A region of 20,000 rows at
    // width 2,000 needs 40,000,000 pixels in between and is refused, however low the output is.
    const auto rows = static_cast<std::int64_t>(std::ceil(bottom) - std::floor(top));
    return rows * std::max(width, 0) <= MostPixels;
}

std::vector<std::uint8_t> ImageScaler::Scale(const Texture& picture, Rect region, int width,
                                             int height) {
    const auto pictureWidth = static_cast<float>(picture.Width());
    const auto pictureHeight = static_cast<float>(picture.Height());
    const float left = std::clamp(region.x, 0.0f, pictureWidth);
    const float top = std::clamp(region.y, 0.0f, pictureHeight);
    const float right = std::clamp(region.x + region.width, 0.0f, pictureWidth);
    const float bottom = std::clamp(region.y + region.height, 0.0f, pictureHeight);
    if (width <= 0 || height <= 0 || right <= left || bottom <= top ||
        !Fits(picture, region, width, height)) {
        return {};
    }
    const AxisTaps columns(left, right, width);
    const AxisTaps rows(top, bottom, height);
    const int firstRow = static_cast<int>(std::floor(top));
    const int rowCount = std::max(1, static_cast<int>(std::ceil(bottom)) - firstRow);

    // Horizontal pass over the region's rows, premultiplied: rowCount x width x 4 floats.
    const std::vector<std::uint8_t>& source = picture.Pixels();
    const auto stride = static_cast<std::size_t>(picture.Width()) * 4;
    // Four floats make 16 bytes per pixel, so this reaches 512 MiB at the MostPixels bound.
    std::vector<float> across(static_cast<std::size_t>(rowCount) * width * 4, 0.0f);
    for (int row = 0; row < rowCount; ++row) {
        const std::uint8_t* line = &source[static_cast<std::size_t>(firstRow + row) * stride];
        float* out = &across[static_cast<std::size_t>(row) * width * 4];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (std::size_t k = columns.first[static_cast<std::size_t>(x)];
                 k < columns.first[static_cast<std::size_t>(x) + 1]; ++k) {
                const Tap& tap = columns.taps[k];
                const std::uint8_t* texel = &line[static_cast<std::size_t>(tap.texel) * 4];
                // Opaque red and transparent black at 0.5 each sum to red 32512.5 and alpha 127.5;
                // dividing at the end gives red 255 again with alpha 128, not a darkened red.
                const float alpha = tap.weight * static_cast<float>(texel[3]);
                sum[0] += alpha * static_cast<float>(texel[0]);
                sum[1] += alpha * static_cast<float>(texel[1]);
                sum[2] += alpha * static_cast<float>(texel[2]);
                sum[3] += alpha;
            }
            std::copy(sum, sum + 4, out + static_cast<std::size_t>(x) * 4);
        }
    }

    // Vertical pass row by row, so that both passes read memory in order.
    std::vector<std::uint8_t> result(static_cast<std::size_t>(width) * height * 4, 0);
    const std::size_t rowFloats = static_cast<std::size_t>(width) * 4;
    std::vector<float> sums(rowFloats);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (std::size_t k = rows.first[static_cast<std::size_t>(y)];
             k < rows.first[static_cast<std::size_t>(y) + 1]; ++k) {
            const Tap& tap = rows.taps[k];
            // Taps name rows of the picture, while the buffer starts at firstRow.
            const float* line = &across[static_cast<std::size_t>(tap.texel - firstRow) * rowFloats];
            for (std::size_t i = 0; i < rowFloats; ++i) {
                sums[i] += tap.weight * line[i];
            }
        }
        std::uint8_t* out = &result[static_cast<std::size_t>(y) * rowFloats];
        for (std::size_t i = 0; i < rowFloats; i += 4) {
            const float alpha = sums[i + 3];
            // Where nothing visible contributed there is no colour to recover; the pixel keeps its
            // zeros and the division by zero is avoided.
            if (alpha > 0.0f) {
                out[i] = ToByte(sums[i] / alpha);
                out[i + 1] = ToByte(sums[i + 1] / alpha);
                out[i + 2] = ToByte(sums[i + 2] / alpha);
                out[i + 3] = ToByte(alpha);
            }
        }
    }
    return result;
}

}  // namespace engine
