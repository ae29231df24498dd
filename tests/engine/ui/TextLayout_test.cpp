/*
 * Checks how marked-up text is broken into lines, cut, aligned and hit-tested, using a measurer
 * with fixed advances so that expected coordinates can be worked out by hand. Markup goes through
 * Lay, which parses it into spans and builds a TextLayout; the tests then read back runs, sizes
 * and link rectangles. Lines turns placed runs into one string a line, which is what the break,
 * bound and ellipsis tables compare. The y axis points up from the top of the block, so lower
 * lines have more negative baselines.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// At 10 px the fixed measurer advances 5 px a glyph (bold 5.5); lines are 12 px with ascent 8
// and descent 2, so the first baseline sits at -9.
constexpr FontStyle tenPixels{.pixelSize = 10.0f};

// The parsed text and the measurer live only until this returns, so the tests rely on the layout
// having taken what it needs from them by then.
TextLayout Lay(std::string_view markup, TextLayoutSettings settings) {
    FixedAdvanceMeasurer measurer;
    return TextLayout(RichText::Parse(markup, tenPixels, Color::Black()).Spans(), settings,
                      measurer);
}

TextLayout Lay(std::string_view markup, float width, bool wrap = true) {
    return Lay(markup, {.width = width, .wordWrap = wrap});
}

// The text of each line, top to bottom; lines with no runs show as "".
std::vector<std::string> Lines(const TextLayout& layout) {
    // Sorted from the greatest y down, which is top to bottom because baselines are negative: -9,
    // then -21. Runs of one line must share exactly the same baseline value to land under one key;
    // their texts are then joined in run order, so "aaa" and a bold "bb" read "aaabb".
    std::map<float, std::string, std::greater<>> byBaseline;
    for (const PlacedRun& run : layout.Runs()) {
        byBaseline[run.baselineOrigin.y] += run.utf8;
    }
    std::vector<std::string> lines;
    for (auto& [baseline, text] : byBaseline) {
        lines.push_back(text);
    }
    while (lines.size() < layout.LineCount()) {
        lines.push_back("");  // empty lines hold no runs; the tables only put them last
    }
    return lines;
}

struct BreakCase {
    const char* name;
    const char* markup;
    float width;
    bool wrap;
    // Also gives the expected height, at 12 px a line; no lines at all means a height of 0.
    std::vector<std::string> lines;
};

class TextLayoutBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TextLayoutBreaks, LinesAndHeight) {
    const BreakCase& c = GetParam();
    const TextLayout layout = Lay(c.markup, c.width, c.wrap);
    EXPECT_EQ(Lines(layout), c.lines) << c.markup;
    EXPECT_FLOAT_EQ(layout.Height(), 12.0f * static_cast<float>(c.lines.size())) << c.markup;
}

// Widths count glyphs, not bytes: "aaa bbb" is 7 glyphs or 35 px and fits in 40, while adding "
// ccc" makes 55. A line exactly as wide as the limit still fits, as the 10 glyphs in 50 px show.
// In the span case "x aaa" alone would fit in 30 px, but "x aaabb" is 25 + 11 = 36, so the whole
// word moves down. A zero width still places one letter a line, so layout always advances.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutBreaks,
    ::testing::Values(
        BreakCase{"Empty", "", 100, true, {}},
        BreakCase{"WrapsAtSpaces", "aaa bbb ccc", 40, true, {"aaa bbb", "ccc"}},
        BreakCase{"FitsOnOneLine", "aaaa bbbbb", 50, true, {"aaaa bbbbb"}},
        BreakCase{"CollapsesSpacesAtBreaks", "aa   bb", 20, true, {"aa", "bb"}},
        BreakCase{"NoWrapKeepsOneLine", "aaa bbb ccc", 10, false, {"aaa bbb ccc"}},
        BreakCase{"NewLine", "one\ntwo", 100, true, {"one", "two"}},
        BreakCase{"WindowsNewLine", "one\r\ntwo", 100, true, {"one", "two"}},
        BreakCase{"KeepsLeadingSpacesAfterNewLine", "x\n  y", 100, true, {"x", "  y"}},
        BreakCase{"TrailingNewLineGivesEmptyLine", "a\n", 100, true, {"a", ""}},
        BreakCase{"SplitsALongWord", "abcdefghijkl", 25, true, {"abcde", "fghij", "kl"}},
        BreakCase{"SplitsALongWordAfterAShortOne",
                  "hi abcdefghijkl",
                  25,
                  true,
                  {"hi", "abcde", "fghij", "kl"}},
        BreakCase{"ZeroWidthOneLetterALine", "ab", 0, true, {"a", "b"}},
        // A word split over spans still wraps as one word.
        BreakCase{"WordOverSpansWrapsWhole", "x aaa<b>bb</b>", 30, true, {"x", "aaabb"}},
        BreakCase{"CyrillicWords", "Привет мир", 35, true, {"Привет", "мир"}},
        BreakCase{"LongCyrillicWord", "Здравствуйте", 25, true, {"Здрав", "ствуй", "те"}},
        BreakCase{"IndonesianWords",
                  "Selamat datang di aplikasi",
                  60,
                  true,
                  {"Selamat", "datang di", "aplikasi"}},
        BreakCase{"Emoji", "😀😀😀", 10, true, {"😀😀", "😀"}}),
    testsupport::ByName());

// Hostile texts (a name file holding one 200 000-letter word) are cut to a bounded shaped size.
struct BoundCase {
    const char* name;
    std::string text;
    float width;
    bool wrap;
    std::size_t lines;
    std::size_t lastLineCharacters;  // the ellipsis included
};

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "Ж" is two
// bytes and "…" three, yet each counts as 1.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

class TextLayoutBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(TextLayoutBounds, TheRestIsElided) {
    const BoundCase& c = GetParam();
    const TextLayout layout = Lay(c.text, {.width = c.width, .wordWrap = c.wrap});
    const std::vector<std::string> lines = Lines(layout);
    // Stops the test on a mismatch, because the checks below take the last line and an empty list
    // has none.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(Characters(lines.back()), c.lastLineCharacters);
    // Only the first 40 bytes go into the failure message, since a kept line can be very long.
    EXPECT_TRUE(lines.back().ends_with("…")) << lines.back().substr(0, 40);
    std::size_t characters = 0;
    for (const std::string& line : lines) {
        characters += Characters(line);
    }
    // The bound on the whole text: at most MostLines lines, each with its kept characters and one
    // ellipsis.
    EXPECT_LE(characters, TextLayout::MostLines * (TextLayout::MostLineCharacters + 1));
}

// The wrapped word keeps 256 letters and an ellipsis, 257 glyphs: 12 full lines of 20 and a last
// one of 17. The two-byte letters show that the word limit counts characters rather than bytes.
// "ab " repeated has no long word, so there the line limit does the cutting. In the last case the
// final kept line is "line…", 5 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutBounds,
    ::testing::Values(
        BoundCase{"OneLongWordUnwrapped", std::string(200'000, 'W'), 300, false, 1,
                  TextLayout::MostWordCharacters + 1},
        // 5 px a glyph in 100 px: 20 a line, the 256 kept letters and the ellipsis on 13 lines.
        BoundCase{"OneLongWordWrapped", std::string(200'000, 'W'), 100, true, 13,
                  (TextLayout::MostWordCharacters + 1) % 20},
        BoundCase{"ALongWordOfManyByteLetters", Repeated("Ж", 10'000), 0, false, 1,
                  TextLayout::MostWordCharacters + 1},
        BoundCase{"ALongLineUnwrapped", Repeated("ab ", 100'000), 0, false, 1,
                  TextLayout::MostLineCharacters + 1},
        BoundCase{"ManyLines", Repeated("line\n", 5'000), 100, true, TextLayout::MostLines, 5}),
    testsupport::ByName());

// A one-line label cut at its width: at 5 px a glyph (bold 5.5), the ellipsis one glyph too.
struct EllipsisCase {
    const char* name;
    std::string markup;
    float width;
    bool wrap;
    std::vector<std::string> lines;
};

class TextLayoutEllipsis : public ::testing::TestWithParam<EllipsisCase> {};

TEST_P(TextLayoutEllipsis, CutsTheLineAtTheWidth) {
    const EllipsisCase& c = GetParam();
    const TextLayout layout =
        Lay(c.markup, {.width = c.width, .wordWrap = c.wrap, .ellipsisAtWidth = true});
    EXPECT_EQ(Lines(layout), c.lines) << c.markup;
    // Wrapped text is not cut, and a width below 5 px cannot hold even the ellipsis, which is
    // placed all the same, so neither is held to the width. The small margin absorbs float
    // rounding.
    if (!c.wrap && c.width >= 5.0f) {
        EXPECT_LE(layout.Width(), c.width + 1e-3f);
    }
}

// The ellipsis takes its room from the letters: 25 px holds 5 glyphs, so "abcd…" remains. "ab …"
// would fill 20 px exactly, but the space before the ellipsis goes too. With a bold span, "aab" is
// 15.5 px and one more bold letter would leave no room for the ellipsis. The 300-letter word
// passes both the word limit and the width, and must still end in a single ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutEllipsis,
    ::testing::Values(
        EllipsisCase{"FitsUntouched", "abcd", 20, false, {"abcd"}},
        EllipsisCase{"CutsAtTheWidth", "abcdefghij", 25, false, {"abcd…"}},
        EllipsisCase{"DropsSpacesBeforeTheEllipsis", "ab cdefgh", 20, false, {"ab…"}},
        EllipsisCase{"CutsInALaterSpan", "aa<b>bbbb</b>", 25, false, {"aab…"}},
        EllipsisCase{"ManyByteLetters", "ЖЖЖЖЖЖ", 20, false, {"ЖЖЖ…"}},
        EllipsisCase{"NarrowerThanTheEllipsis", "abc", 2, false, {"…"}},
        EllipsisCase{"HostileWordEndsInOneEllipsis", std::string(300, 'W'), 30, false, {"WWWWW…"}},
        EllipsisCase{"WrappedTextIsNotCut", "aaa bbb", 20, true, {"aaa", "bbb"}}),
    testsupport::ByName());

// A word of exactly MostWordCharacters letters is kept whole, so the limit is inclusive.
TEST(TextLayout, TextWithinTheBoundsIsNotElided) {
    const std::string word(TextLayout::MostWordCharacters, 'W');
    const TextLayout layout = Lay(word, 0, false);
    EXPECT_EQ(Lines(layout), std::vector<std::string>{word});
}

// The empty middle line yields no run, so index 1 is "b", two lines of 12 px below the first
// baseline.
TEST(TextLayout, EmptyLinesInsideKeepTheirHeight) {
    const TextLayout layout = Lay("a\n\nb", 100);
    ASSERT_EQ(layout.Runs().size(), 2u);
    EXPECT_FLOAT_EQ(layout.Runs()[1].baselineOrigin.y, -9.0f - 24.0f);
}

// The second line has 7 glyphs, 35 px, but its two trailing spaces do not count, which leaves 25.
TEST(TextLayout, WidthIsTheWidestLineWithoutTrailingSpaces) {
    EXPECT_FLOAT_EQ(Lay("aaa\nbbbbb  ", 0, false).Width(), 25.0f);
}

// The 11 glyphs take 55 px: two lines at a width of 40, one at 100.
TEST(TextLayout, PreferredHeightFollowsWidth) {
    EXPECT_FLOAT_EQ(Lay("aaa bbb ccc", 40).Height(), 24.0f);
    EXPECT_FLOAT_EQ(Lay("aaa bbb ccc", 100).Height(), 12.0f);
}

struct AlignCase {
    const char* name;
    TextAnchor alignment;
    float x;
};

class TextLayoutAlignment : public ::testing::TestWithParam<AlignCase> {};

// "ab" is 10 px wide in 50, so it starts at 0, (50 - 10) / 2 = 20 or 50 - 10 = 40. The baseline
// stays at -9 for middle and lower anchors as well: the vertical part of the anchor is applied by
// BlockOrigin, not by the layout.
TEST_P(TextLayoutAlignment, LineOffsetInsideWidth) {
    const TextLayout layout = Lay("ab", {.width = 50, .alignment = GetParam().alignment});
    ASSERT_EQ(layout.Runs().size(), 1u);
    EXPECT_FLOAT_EQ(layout.Runs()[0].baselineOrigin.x, GetParam().x);
    EXPECT_FLOAT_EQ(layout.Runs()[0].baselineOrigin.y, -9.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutAlignment,
                         ::testing::Values(AlignCase{"Left", TextAnchor::UpperLeft, 0},
                                           AlignCase{"Centre", TextAnchor::MiddleCenter, 20},
                                           AlignCase{"Right", TextAnchor::LowerRight, 40}),
                         testsupport::ByName());

struct BlockCase {
    const char* name;
    Rect rect;
    TextAnchor alignment;
    Vector2 origin;
};

class TextLayoutBlockOrigin : public ::testing::TestWithParam<BlockCase> {};

// The origin is the block's top left, in a rectangle whose y is its bottom edge. For a height of
// 100 the top lies at 100, at 50 + 12 = 62 or at 24. The x stays at the rectangle's left edge even
// for right anchors, since horizontal alignment is already in the run positions.
TEST_P(TextLayoutBlockOrigin, TopLeftOfA24PixelBlock) {
    const BlockCase& c = GetParam();
    EXPECT_EQ(TextLayout::BlockOrigin(c.rect, 24.0f, c.alignment), c.origin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutBlockOrigin,
    ::testing::Values(
        BlockCase{"UpperRight", {0, 0, 50, 100}, TextAnchor::UpperRight, {0, 100}},
        BlockCase{"MiddleLeft", {0, 0, 50, 100}, TextAnchor::MiddleLeft, {0, 62}},
        BlockCase{"LowerCenter", {0, 0, 50, 100}, TextAnchor::LowerCenter, {0, 24}},
        BlockCase{"OffsetRectangle", {-25, -50, 50, 100}, TextAnchor::UpperLeft, {-25, 50}},
        // Overflowing text keeps its top line at the top of the rectangle.
        BlockCase{"OverflowKeepsTopLine", {0, 0, 50, 10}, TextAnchor::UpperLeft, {0, 10}}),
    testsupport::ByName());

// At 20 px the metrics double: a 24 px line, ascent 16, descent 4. The 4 px left over are split in
// half, so the baseline is at -(2 + 16) = -18, and the small "a" sits on it too.
TEST(TextLayout, TallestRunSetsTheLine) {
    const TextLayout layout = Lay("a<size=20>b</size>", 100);
    ASSERT_EQ(layout.Runs().size(), 2u);
    EXPECT_FLOAT_EQ(layout.Height(), 24.0f);
    EXPECT_FLOAT_EQ(layout.Runs()[0].baselineOrigin.y, -18.0f);
    EXPECT_FLOAT_EQ(layout.Runs()[1].baselineOrigin.x, 5.0f);
}

// Each line grows to 12 * 1.5 = 18 px. The 8 px beyond ascent and descent are halved, so the
// second baseline lies 18 + 4 + 8 = 30 px down.
TEST(TextLayout, LineSpacingScalesEveryLine) {
    const TextLayout layout = Lay("a\nb", {.width = 100, .lineSpacing = 1.5f});
    EXPECT_FLOAT_EQ(layout.Height(), 36.0f);
    EXPECT_FLOAT_EQ(layout.Runs()[1].baselineOrigin.y, -18.0f - 4.0f - 8.0f);
}

// "see " takes 20 px and the link's 8 glyphs 40, so the link covers x from 20 to 60 and y from -12
// to 0. The misses fall to its left, to its right and below the line.
TEST(TextLayoutLinks, TapOnTheLinkWordsHitsBesideItMisses) {
    const TextLayout layout = Lay("see <link=u>the docs</link> now", 200);
    EXPECT_EQ(layout.LinkRects(0), (std::vector<Rect>{{20, -12, 40, 12}}));
    EXPECT_EQ(layout.LinkAt({30, -6}), 0);
    EXPECT_EQ(layout.LinkAt({10, -6}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({65, -6}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({30, -20}), std::nullopt);
}

// A link gets one rectangle a line. The first is 15 px wide, without the space at the break; the
// second is the bold "bb" at 11 px. Both answer to link 0 although the bold text is a span of its
// own.
TEST(TextLayoutLinks, LinkAcrossAWrapCoversBothLines) {
    const TextLayout layout = Lay("<link=u>aaa <b>bb</b></link> c", 20);
    EXPECT_EQ(layout.LinkRects(0), (std::vector<Rect>{{0, -12, 15, 12}, {0, -24, 11, 12}}));
    EXPECT_EQ(layout.LinkAt({5, -18}), 0);
}

}  // namespace
}  // namespace engine
