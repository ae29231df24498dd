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
// to 1). `begin`..`end` is the region in texels, inside 0..`size`.
std::vector<std::vector<Tap>> AxisTaps(float begin, float end, int outputs) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(outputs));
    const float step = (end - begin) / static_cast<float>(outputs);
    const int first = static_cast<int>(std::floor(begin));
    const int last = std::max(first, static_cast<int>(std::ceil(end)) - 1);
    for (int i = 0; i < outputs; ++i) {
        std::vector<Tap>& list = taps[static_cast<std::size_t>(i)];
        if (step >= 1.0f) {
            const float from = begin + static_cast<float>(i) * step;
            const float to = from + step;
            for (int texel = std::max(first, static_cast<int>(std::floor(from)));
                 texel <= last && static_cast<float>(texel) < to; ++texel) {
                const float covered = std::min(to, static_cast<float>(texel + 1)) -
                                      std::max(from, static_cast<float>(texel));
                if (covered > 0.0f) {
                    list.push_back({texel, covered});
                }
            }
        } else {
            const float centre = begin + (static_cast<float>(i) + 0.5f) * step - 0.5f;
            const float below = std::floor(centre);
            const float fraction = centre - below;
            const int low = std::clamp(static_cast<int>(below), first, last);
            const int high = std::clamp(static_cast<int>(below) + 1, first, last);
            list.push_back({low, 1.0f - fraction});
            list.push_back({high, fraction});
        }
        float total = 0.0f;
        for (const Tap& tap : list) {
            total += tap.weight;
        }
        if (list.empty() || total <= 0.0f) {
            list.assign(1, {std::clamp(first, 0, last), 1.0f});
            continue;
        }
        for (Tap& tap : list) {
            tap.weight /= total;
        }
    }
    return taps;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

std::vector<std::uint8_t> ImageScaler::Scale(const Texture& picture, Rect region, int width,
                                             int height) {
    const auto pictureWidth = static_cast<float>(picture.Width());
    const auto pictureHeight = static_cast<float>(picture.Height());
    const float left = std::clamp(region.x, 0.0f, pictureWidth);
    const float top = std::clamp(region.y, 0.0f, pictureHeight);
    const float right = std::clamp(region.x + region.width, 0.0f, pictureWidth);
    const float bottom = std::clamp(region.y + region.height, 0.0f, pictureHeight);
    if (width <= 0 || height <= 0 || right <= left || bottom <= top) {
        return {};
    }
    const auto columns = AxisTaps(left, right, width);
    const auto rows = AxisTaps(top, bottom, height);
    const int firstRow = static_cast<int>(std::floor(top));
    const int rowCount = std::max(1, static_cast<int>(std::ceil(bottom)) - firstRow);

    // Horizontal pass over the region's rows, premultiplied: rowCount x width x 4 floats.
    const std::vector<std::uint8_t>& source = picture.Pixels();
    const auto stride = static_cast<std::size_t>(picture.Width()) * 4;
    std::vector<float> across(static_cast<std::size_t>(rowCount) * width * 4, 0.0f);
    for (int row = 0; row < rowCount; ++row) {
        const std::uint8_t* line = &source[static_cast<std::size_t>(firstRow + row) * stride];
        float* out = &across[static_cast<std::size_t>(row) * width * 4];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (const Tap& tap : columns[static_cast<std::size_t>(x)]) {
                const std::uint8_t* texel = &line[static_cast<std::size_t>(tap.texel) * 4];
                const float alpha = tap.weight * static_cast<float>(texel[3]);
                sum[0] += alpha * static_cast<float>(texel[0]);
                sum[1] += alpha * static_cast<float>(texel[1]);
                sum[2] += alpha * static_cast<float>(texel[2]);
                sum[3] += alpha;
            }
            std::copy(sum, sum + 4, out + static_cast<std::size_t>(x) * 4);
        }
    }

    std::vector<std::uint8_t> result(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = &result[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (const Tap& tap : rows[static_cast<std::size_t>(y)]) {
                const float* value =
                    &across[(static_cast<std::size_t>(tap.texel - firstRow) * width + x) * 4];
                for (int channel = 0; channel < 4; ++channel) {
                    sum[channel] += tap.weight * value[channel];
                }
            }
            std::uint8_t* pixel = out + static_cast<std::size_t>(x) * 4;
            if (sum[3] > 0.0f) {
                pixel[0] = ToByte(sum[0] / sum[3]);
                pixel[1] = ToByte(sum[1] / sum[3]);
                pixel[2] = ToByte(sum[2] / sum[3]);
                pixel[3] = ToByte(sum[3]);
            }
        }
    }
    return result;
}

}  // namespace engine
