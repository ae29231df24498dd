#pragma once
// Breaks styled spans into lines and places them. Lines break at spaces and '\n'; with word wrap a
// word wider than the width is broken between characters (never inside a UTF-8 sequence). Spaces
// at a wrap are dropped. The shaped size is bounded whatever the text: a word keeps at most
// MostWordCharacters characters, a line MostLineCharacters and the block MostLines lines, each cut
// marked with an ellipsis ("…"). Without word wrap, ellipsisAtWidth cuts a line wider than the
// width at the last character that fits with an ellipsis after it. Positions are relative to the
// block's top-left corner (y-up, so lines go to negative y); BlockOrigin puts the block into a
// label's rectangle.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLayoutSettings {
    float width = 0.0f;  // wrap width, and the width lines are aligned in
    bool wordWrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  // multiplies every line's height; negative counts as 0
    bool ellipsisAtWidth = false;
};

// A piece of one span on one line.
struct PlacedRun {
    std::size_t span = 0;  // index into the spans laid out
    std::string utf8;
    FontStyle style;
    Vector2 baselineOrigin;
    float width = 0.0f;
    // From the baseline up to the top and down to the bottom of the line's box.
    float lineAbove = 0.0f;
    float lineBelow = 0.0f;
};

class TextLayout {
public:
    static constexpr std::size_t MostWordCharacters = 256;
    static constexpr std::size_t MostLineCharacters = 1024;
    static constexpr std::size_t MostLines = 1000;

    TextLayout() = default;
    TextLayout(std::span<const TextSpan> spans, const TextLayoutSettings& settings,
               TextMeasurer& measurer = TextMeasurer::Current());

    const std::vector<PlacedRun>& Runs() const { return _runs; }
    std::size_t LineCount() const { return _lineCount; }
    // The widest line, trailing spaces excluded.
    float Width() const { return _width; }
    float Height() const { return _height; }

    // Where the runs of link `link` lie: one rectangle per line it covers, each the full line
    // height so a tap between two lines still lands.
    std::vector<Rect> LinkRects(int link) const;
    std::optional<int> LinkAt(Vector2 point) const;

    // Top-left corner of a block of `blockHeight` aligned vertically inside `rect`; horizontal
    // alignment is already inside the layout, relative to rect's left edge.
    static Vector2 BlockOrigin(const Rect& rect, float blockHeight, TextAnchor alignment);

private:
    struct LinkRect {
        int link;
        Rect rect;
    };

    std::vector<PlacedRun> _runs;
    std::vector<LinkRect> _linkRects;
    std::size_t _lineCount = 0;
    float _width = 0.0f;
    float _height = 0.0f;
};

}  // namespace engine
