/*
 * Turns styled spans into positioned runs and link rectangles. LineBreaker divides the text into
 * lines of segments, which are byte ranges into the spans; Bound then cuts excessive lines, and
 * ElideAtWidth shortens wide ones when asked to and nothing wraps. The constructor measures what
 * remains and places it downwards from y = 0, with y pointing up, so the block lies below its
 * origin. BlockOrigin gives the place of that origin in a rectangle, and callers of LinkAt must
 * subtract it first. Runs copy their text but name their span by index, so colours and links are
 * looked up in the same list of spans.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view Ellipsis = "\u2026";

// Bytes [begin, end) of one span's text, or an ellipsis in the span's style where text was cut.
struct Segment {
    std::size_t span;
    std::size_t begin;
    std::size_t end;
    // When set, begin and end carry no text; the span still supplies the style, colour and link.
    bool ellipsis = false;
};

struct Line {
    std::vector<Segment> segments;
    std::size_t styleSpan = 0;  // gives an empty line its height
    // Used while breaking. The later cuts do not update it, so the constructor adds up the widths
    // again.
    float width = 0.0f;         // committed content, no trailing spaces
    bool hasContent = false;
    std::vector<Segment> pendingSpaces;  // kept only if a word follows on this line
    float pendingWidth = 0.0f;
};

void Append(std::vector<Segment>& segments, Segment segment) {
    // Joins touching ranges of one span, so that they are measured and drawn as one run: bytes 0
    // to 3 and 3 to 4 become 0 to 4. Different spans stay apart, since a run has one style, colour
    // and link.
    if (!segments.empty() && segments.back().span == segment.span &&
        segments.back().end == segment.begin && !segments.back().ellipsis && !segment.ellipsis) {
        segments.back().end = segment.end;
    } else {
        segments.push_back(segment);
    }
}

// Length of the UTF-8 sequence at `index`: the byte plus the continuation bytes after it.
std::size_t SequenceLength(std::string_view text, std::size_t index) {
    // At least 1 even for a stray continuation byte, so loops that advance by it always move on.
    std::size_t length = 1;
    while (index + length < text.size() &&
           (static_cast<unsigned char>(text[index + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

class LineBreaker {
public:
    LineBreaker(std::span<const TextSpan> spans, const TextLayoutSettings& settings,
                TextMeasurer& measurer)
        : _spans(spans), _settings(settings), _measurer(measurer) {}

    // A word ends at a space, a line break or the end of the text, not at the end of a span: "un"
    // followed by a bold "do" wraps as one word. There is always a first line, and "a\n" gives
    // two, the second empty.
    std::vector<Line> Break() {
        _lines.push_back(Line{});
        for (std::size_t span = 0; span < _spans.size(); ++span) {
            const std::string_view text = _spans[span].utf8;
            for (std::size_t i = 0; i < text.size();) {
                const char c = text[i];
                // Skips the '\r' and leaves the break to the '\n' after it, so the pair starts one
                // line and not two.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                    ++i;
                } else if (c == '\n' || c == '\r') {
                    FlushWord();
                    StartLine(span);
                    ++i;
                } else if (c == ' ') {
                    FlushWord();
                    AddSpace(span, i);
                    ++i;
                } else {
                    const std::size_t length = SequenceLength(text, i);
                    // Up to MostWordCharacters are kept, the next character adds one ellipsis, and
                    // the rest are merely counted. This bounds the pieces SplitWord has to measure
                    // for a long text without spaces.
                    if (_wordCharacters < TextLayout::MostWordCharacters) {
                        Append(_word, {span, i, i + length});
                    } else if (_wordCharacters == TextLayout::MostWordCharacters) {
                        _word.push_back({span, i, i, true});
                    }
                    ++_wordCharacters;
                    i += length;
                }
            }
        }
        FlushWord();
        return std::move(_lines);
    }

private:
    std::string_view Text(const Segment& segment) const {
        if (segment.ellipsis) {
            return Ellipsis;
        }
        return std::string_view(_spans[segment.span].utf8)
            .substr(segment.begin, segment.end - segment.begin);
    }
    float Measure(const Segment& segment) const {
        return _measurer.MeasureWidth(Text(segment), _spans[segment.span].style);
    }
    // The small allowance absorbs rounding, so text given exactly its measured width does not
    // wrap.
    bool Fits(float width) const { return !_settings.wordWrap || width <= _settings.width + 1e-3f; }
    Line& Current() { return _lines.back(); }

    void StartLine(std::size_t styleSpan) {
        _lines.push_back(Line{});
        Current().styleSpan = styleSpan;
    }

    // Spaces wait here until a word follows on the same line. At the end of a line they are never
    // committed, so they add no width and do not shift centred or right-aligned text.
    void AddSpace(std::size_t span, std::size_t index) {
        Line& line = Current();
        const Segment space{span, index, index + 1};
        Append(line.pendingSpaces, space);
        line.pendingWidth += Measure(space);
    }

    void FlushWord() {
        _wordCharacters = 0;
        if (_word.empty()) {
            return;
        }
        float wordWidth = 0.0f;
        for (const Segment& segment : _word) {
            wordWidth += Measure(segment);
        }
        // With a limit of 100, a line of 60, a space of 10 and a word of 40 make 110, so the word
        // starts the next line at width 40.
        if (Fits(Current().width + Current().pendingWidth + wordWidth)) {
            Commit(wordWidth);
        } else {
            // The spaces before the word are the wrap point and vanish.
            if (Current().hasContent) {
                StartLine(_word.front().span);
            } else {
                // The line holds nothing but leading spaces, so it is reused; starting another
                // would leave a blank line above the word.
                Current().pendingSpaces.clear();
                Current().pendingWidth = 0.0f;
            }
            if (Fits(wordWidth)) {
                Commit(wordWidth);
            } else {
                SplitWord();
            }
        }
        _word.clear();
    }

    void Commit(float wordWidth) {
        Line& line = Current();
        // The spaces go in before the word to keep the byte ranges touching, which lets "a b" from
        // one span merge into a single segment.
        for (const Segment& space : line.pendingSpaces) {
            Append(line.segments, space);
        }
        line.width += line.pendingWidth + wordWidth;
        line.pendingSpaces.clear();
        line.pendingWidth = 0.0f;
        for (const Segment& segment : _word) {
            Append(line.segments, segment);
        }
        line.hasContent = true;
    }

    // Called on a line without content; every line takes at least one character.
    void SplitWord() {
        for (const Segment& segment : _word) {
            if (segment.ellipsis) {
                const float width = Measure(segment);
                if (Current().hasContent && !Fits(Current().width + width)) {
                    StartLine(segment.span);
                }
                Current().segments.push_back(segment);
                Current().width += width;
                Current().hasContent = true;
                continue;
            }
            const std::string_view text = _spans[segment.span].utf8;
            for (std::size_t i = segment.begin; i < segment.end;) {
                const Segment character{segment.span, i, i + SequenceLength(text, i)};
                const float width = Measure(character);
                // A character wider than the whole line is still placed, as the line has no
                // content yet. With a width of 25 and characters of 10, five characters split into
                // 2, 2 and 1, and a following word may join the last line.
                if (Current().hasContent && !Fits(Current().width + width)) {
                    StartLine(segment.span);
                }
                Append(Current().segments, character);
                Current().width += width;
                Current().hasContent = true;
                i = character.end;
            }
        }
    }

    std::span<const TextSpan> _spans;
    const TextLayoutSettings& _settings;
    TextMeasurer& _measurer;
    std::vector<Line> _lines;
    std::vector<Segment> _word;
    std::size_t _wordCharacters = 0;
};

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Byte length of the first `characters` characters of `text`.
std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    // Stops at the end of the text if it has fewer characters than asked for.
    for (; at < text.size() && characters > 0; --characters) {
        at += SequenceLength(text, at);
    }
    return at;
}

// Cuts lines past MostLineCharacters and a block past MostLines, an ellipsis marking each cut.
void Bound(std::vector<Line>& lines, std::span<const TextSpan> spans) {
    // Done before the cut by characters, so the ellipsis added here is counted there as one more
    // character of the last line.
    if (lines.size() > TextLayout::MostLines) {
        lines.resize(TextLayout::MostLines);
        Line& last = lines.back();
        const std::size_t span = last.segments.empty() ? last.styleSpan : last.segments.back().span;
        last.segments.push_back({span, 0, 0, true});
    }
    for (Line& line : lines) {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < line.segments.size(); ++i) {
            Segment& segment = line.segments[i];
            const std::string_view text =
                segment.ellipsis ? Ellipsis
                                 : std::string_view(spans[segment.span].utf8)
                                       .substr(segment.begin, segment.end - segment.begin);
            const std::size_t count = CharacterCount(text);
            if (characters + count <= TextLayout::MostLineCharacters) {
                characters += count;
                continue;
            }
            // With a limit of 10 and segments of 6 and 8 characters, 4 of the second are kept and
            // the ellipsis follows as an eleventh.
            const std::size_t kept = TextLayout::MostLineCharacters - characters;
            if (!segment.ellipsis) {
                segment.end = segment.begin + PrefixBytes(text, kept);
            }
            // Copied because the resize below may destroy the segment that the reference names.
            const std::size_t cutSpan = segment.span;
            // An ellipsis that goes over the limit is dropped and added again in the next
            // statement, so the line ends in one and not two.
            line.segments.resize(segment.ellipsis || kept == 0 ? i : i + 1);
            line.segments.push_back({cutSpan, 0, 0, true});
            break;
        }
    }
}

// Cuts a line wider than `width` so that it ends in an ellipsis within the width.
void ElideAtWidth(std::vector<Line>& lines, std::span<const TextSpan> spans, float width,
                  TextMeasurer& measurer) {
    const auto textOf = [&](const Segment& segment) {
        return segment.ellipsis ? Ellipsis
                                : std::string_view(spans[segment.span].utf8)
                                      .substr(segment.begin, segment.end - segment.begin);
    };
    const auto measure = [&](const Segment& segment) {
        return measurer.MeasureWidth(textOf(segment), spans[segment.span].style);
    };
    for (Line& line : lines) {
        // Measured afresh, because Bound may have shortened the line.
        float lineWidth = 0.0f;
        for (const Segment& segment : line.segments) {
            lineWidth += measure(segment);
        }
        if (line.segments.empty() || lineWidth <= width + 1e-3f) {
            continue;
        }
        float before = 0.0f;
        for (std::size_t i = 0; i < line.segments.size(); ++i) {
            Segment& segment = line.segments[i];
            const std::size_t span = segment.span;
            // Room left for this segment once an ellipsis in its style is set aside. With width
            // 100, an ellipsis of 10 and segments of 60 and 50, the first has 90 and passes whole;
            // the second has 30 and is cut.
            const float room = width - measurer.MeasureWidth(Ellipsis, spans[span].style) - before;
            const float segmentWidth = measure(segment);
            // The last segment goes on to the cut in any case, so a line that is too wide cannot
            // leave the loop without its ellipsis.
            if (segmentWidth <= room + 1e-3f && i + 1 < line.segments.size()) {
                before += segmentWidth;
                continue;
            }
            // The most characters of this segment that fit in the room left.
            const std::string_view text = textOf(segment);
            std::size_t fits = 0;
            std::size_t high = segment.ellipsis ? 0 : CharacterCount(text);
            while (fits < high) {
                // Rounded up so that the search always narrows: rounded down, fits 3 and high 4
                // would try 3 forever. If 3 of 5 characters fit, it tries 3, then 4, and ends with
                // 3.
                const std::size_t middle = (fits + high + 1) / 2;
                const Segment prefix{span, segment.begin,
                                     segment.begin + PrefixBytes(text, middle)};
                if (measure(prefix) <= room + 1e-3f) {
                    fits = middle;
                } else {
                    high = middle - 1;
                }
            }
            std::size_t end = segment.begin + PrefixBytes(text, segment.ellipsis ? 0 : fits);
            const std::string_view source = spans[span].utf8;
            // Drops spaces before the cut, so "one two" cut after the first space reads "one…" and
            // not "one …".
            while (end > segment.begin && source[end - 1] == ' ') {
                --end;
            }
            const bool keep = !segment.ellipsis && end > segment.begin;
            segment.end = end;
            // If nothing of the segment is left, it goes too, and the ellipsis stands in its place
            // with that span's style.
            line.segments.resize(keep ? i + 1 : i);
            line.segments.push_back({span, 0, 0, true});
            break;
        }
    }
}

}  // namespace

TextLayout::TextLayout(std::span<const TextSpan> spans, const TextLayoutSettings& settings,
                       TextMeasurer& measurer) {
    // Without any characters the layout gets no lines at all. A lone line break does count as text
    // and gives two empty lines.
    const bool hasText =
        std::any_of(spans.begin(), spans.end(), [](const TextSpan& s) { return !s.utf8.empty(); });
    if (!hasText) {
        return;
    }
    std::vector<Line> lines = LineBreaker(spans, settings, measurer).Break();
    Bound(lines, spans);
    if (settings.ellipsisAtWidth && !settings.wordWrap) {
        ElideAtWidth(lines, spans, settings.width, measurer);
    }
    // A negative spacing counts as 0; otherwise later lines would climb above earlier ones.
    const float spacing = std::max(0.0f, settings.lineSpacing);
    const float alignFraction = HorizontalFraction(settings.alignment);

    float top = 0.0f;
    for (const Line& line : lines) {
        LineMetrics metrics;
        // Takes the largest metrics among the line's spans, so one big word raises the whole line
        // and all its runs share a baseline.
        auto include = [&](std::size_t span) {
            const LineMetrics m = measurer.Metrics(spans[span].style);
            metrics.ascent = std::max(metrics.ascent, m.ascent);
            metrics.descent = std::max(metrics.descent, m.descent);
            metrics.lineHeight = std::max(metrics.lineHeight, m.lineHeight);
        };
        // A blank line has no segment to measure and would have no height; it borrows the style of
        // the span whose break started it.
        if (line.segments.empty()) {
            include(line.styleSpan);
        }
        const std::size_t firstRun = _runs.size();
        float lineWidth = 0.0f;
        for (const Segment& segment : line.segments) {
            include(segment.span);
            PlacedRun run;
            run.span = segment.span;
            run.utf8 = segment.ellipsis ? std::string(Ellipsis)
                                        : spans[segment.span].utf8.substr(
                                              segment.begin, segment.end - segment.begin);
            run.style = spans[segment.span].style;
            run.width = measurer.MeasureWidth(run.utf8, run.style);
            // Relative to the line's start for now; the alignment offset is added below, once the
            // full width of the line is known.
            run.baselineOrigin.x = lineWidth;
            lineWidth += run.width;
            _runs.push_back(std::move(run));
        }

        const float box = metrics.lineHeight * spacing;
        // The room beyond the glyphs is split evenly above and below. With ascent 30, descent 10,
        // line height 50 and spacing 1.2, the box is 60, the leading 20 and the baseline 40 under
        // the top; lineAbove is then 40 and lineBelow 20.
        const float leading = box - (metrics.ascent + metrics.descent);
        const float baseline = top - leading * 0.5f - metrics.ascent;
        // For a width of 200, a centred line of 80 starts at 60. A line of 240 starts at -20 and
        // sticks out equally on both sides.
        const float offset = (settings.width - lineWidth) * alignFraction;
        for (std::size_t i = firstRun; i < _runs.size(); ++i) {
            PlacedRun& run = _runs[i];
            run.baselineOrigin = {run.baselineOrigin.x + offset, baseline};
            run.lineAbove = top - baseline;
            run.lineBelow = baseline - (top - box);
            const int link = spans[run.span].link;
            if (link < 0) {
                continue;
            }
            // Neighbouring runs of one link on one line share a rectangle, for example around a
            // bold word. The test against firstRun stops a wrapped link from growing its rectangle
            // on the line above; it gets a new one per line.
            const bool continues = !_linkRects.empty() && i > firstRun &&
                                   spans[_runs[i - 1].span].link == link &&
                                   _linkRects.back().link == link;
            if (continues) {
                _linkRects.back().rect.width += run.width;
            } else {
                _linkRects.push_back({link, Rect(run.baselineOrigin.x, top - box, run.width, box)});
            }
        }
        _width = std::max(_width, lineWidth);
        // Moves down by the box, so boxes of neighbouring lines touch and a link's rectangle
        // covers the full line height.
        top -= box;
    }
    _lineCount = lines.size();
    _height = -top;
}

// Relative to the block's origin, in text order; empty if the link has no runs.
std::vector<Rect> TextLayout::LinkRects(int link) const {
    std::vector<Rect> rects;
    for (const LinkRect& entry : _linkRects) {
        if (entry.link == link) {
            rects.push_back(entry.rect);
        }
    }
    return rects;
}

std::optional<int> TextLayout::LinkAt(Vector2 point) const {
    // The first rectangle in text order that contains the point wins.
    for (const LinkRect& entry : _linkRects) {
        if (entry.rect.Contains(point)) {
            return entry.link;
        }
    }
    return std::nullopt;
}

Vector2 TextLayout::BlockOrigin(const Rect& rect, float blockHeight, TextAnchor alignment) {
    // Only the height is aligned here, as the runs already carry their horizontal offset. In a
    // rectangle from 0 to 100, a block of 40 has its top at 100, 70 or 40 for upper, middle and
    // lower. An upper block of 140 still starts at 100 and runs out at the bottom.
    return {rect.x,
            rect.y + blockHeight + (rect.height - blockHeight) * VerticalFraction(alignment)};
}

}  // namespace engine
