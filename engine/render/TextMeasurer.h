#pragma once
// Measures text in UI pixels so layout code can wrap and size labels without a window. The font
// library implements it with the real font; tests may use a fixed-advance fake.

#include <string_view>

#include "engine/render/FontStyle.h"

namespace engine {

struct LineMetrics {
    float ascent = 0.0f;      // baseline to top of the tallest glyph
    float descent = 0.0f;     // baseline to bottom, positive downwards
    float lineHeight = 0.0f;  // recommended distance between baselines
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance width of a UTF-8 run set in one style.
    virtual float MeasureWidth(std::string_view utf8, const FontStyle& style) = 0;
    virtual LineMetrics Metrics(const FontStyle& style) = 0;

    // The measurer labels use: the font library once the application has loaded fonts, otherwise a
    // fixed-advance estimate so layout still works without any font files.
    static TextMeasurer& Current();
    static void SetCurrent(TextMeasurer* measurer);
};

// Every glyph advances 0.5 em (bold 0.55 em); line height 1.2 em. Deterministic, for tests.
class FixedAdvanceMeasurer final : public TextMeasurer {
public:
    float MeasureWidth(std::string_view utf8, const FontStyle& style) override;
    LineMetrics Metrics(const FontStyle& style) override;
};

}  // namespace engine
