/*
 * Hands out the measurer in use, falling back to an estimate that multiplies the code point count
 * by a fixed advance.
 */
#include "engine/render/TextMeasurer.h"

namespace engine {
namespace {
TextMeasurer* currentMeasurer = nullptr;

std::size_t CountCodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é"
        // counts once.
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}
}  // namespace

TextMeasurer& TextMeasurer::Current() {
    static FixedAdvanceMeasurer fallback;
    return currentMeasurer ? *currentMeasurer : fallback;
}

// Not owned: the measurer must outlive its use here, and null brings the fallback back.
void TextMeasurer::SetCurrent(TextMeasurer* measurer) {
    currentMeasurer = measurer;
}

float FixedAdvanceMeasurer::MeasureWidth(std::string_view utf8, const FontStyle& style) {
    const float advance = style.weight == FontWeight::Bold ? 0.55f : 0.5f;
    return static_cast<float>(CountCodePoints(utf8)) * advance * style.pixelSize;
}

LineMetrics FixedAdvanceMeasurer::Metrics(const FontStyle& style) {
    return {0.8f * style.pixelSize, 0.2f * style.pixelSize, 1.2f * style.pixelSize};
}

}  // namespace engine
