/*
 * Turns rich text markup into styled spans and compares them with tables of short strings.
 * ParseToStrings parses with a fixed 40 px black base style and passes each span to Describe,
 * which writes down just what differs from that base, so a plain span reads as its bare text. One
 * parameterised test runs two tables: markup that is applied and markup that has to survive as
 * literal text. Two further tests cover the plain mode and the list of link identifiers.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

constexpr FontStyle base{.pixelSize = 40.0f};
constexpr Color baseColor = Color::Black();

// Spans written as "text|b|i|size|#rrggbbaa|link" so a table reads at a glance.
std::string Describe(const TextSpan& span) {
    // Eight hex digits and the terminator need 9 bytes. Rounding before the conversion brings a
    // channel read from markup back to its byte: 128 / 255 * 255 prints as 80 even if the float
    // lands just below 128.
    char color[16];
    std::snprintf(color, sizeof color, "%02lx%02lx%02lx%02lx", std::lround(span.color.r * 255.0f),
                  std::lround(span.color.g * 255.0f), std::lround(span.color.b * 255.0f),
                  std::lround(span.color.a * 255.0f));
    std::string text = span.utf8;
    if (span.style.weight == FontWeight::Bold) {
        text += "|b";
    }
    if (span.style.slant == FontSlant::Italic) {
        text += "|i";
    }
    // The size is cut to an integer, so a table can tell 30 from 20 but not 30 from 30.5.
    if (span.style.pixelSize != base.pixelSize) {
        text += "|" + std::to_string(static_cast<int>(span.style.pixelSize));
    }
    // A span that markup explicitly colours black equals the base and gets no colour mark.
    if (span.color != baseColor) {
        text += std::string("|#") + color;
    }
    // A negative index means the span belongs to no link; 0 is the first link.
    if (span.link >= 0) {
        text += "|link" + std::to_string(span.link);
    }
    return text;
}

std::vector<std::string> ParseToStrings(std::string_view text, Markup markup = Markup::Rich) {
    std::vector<std::string> described;
    const RichText parsed = RichText::Parse(text, base, baseColor, markup);
    for (const TextSpan& span : parsed.Spans()) {
        described.push_back(Describe(span));
    }
    return described;
}

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<std::string> spans;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

// Comparing whole vectors checks where the text is cut into spans as well as how each is styled.
// An empty expected list means no span at all, not one empty span.
TEST_P(RichTextParse, GivesStyledSpans) {
    EXPECT_EQ(ParseToStrings(GetParam().markup), GetParam().spans) << GetParam().markup;
}

// A percentage applies to the enclosing size: 150% inside size 20 gives 30, where the base of 40
// would give 60, while 50% directly on the base gives 20. Six hex digits imply alpha ff, tag names
// ignore case, and a tag pair around nothing leaves no span behind.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, RichTextParse,
    ::testing::Values(
        ParseCase{"Empty", "", {}}, ParseCase{"Plain", "plain", {"plain"}},
        ParseCase{"Bold", "a <b>bold</b> c", {"a ", "bold|b", " c"}},
        ParseCase{"UpperCaseTag", "<B>x</B>", {"x|b"}},
        ParseCase{"NestedBoldItalic", "<b>b<i>bi</i></b><i>i</i>", {"b|b", "bi|b|i", "i|i"}},
        ParseCase{"HexColour", "<color=#FF0000>r</color>", {"r|#ff0000ff"}},
        ParseCase{"HexColourWithAlpha", "<color=#00FF0080>g</color>", {"g|#00ff0080"}},
        ParseCase{"NamedColours",
                  "<color=orange>o</color><color=\"grey\">g</color>",
                  {"o|#ffa500ff", "g|#808080ff"}},
        ParseCase{
            "SizeInPixelsAndPercent", "<size=20>s<size=150%>m</size></size>", {"s|20", "m|30"}},
        ParseCase{"SizeBelowBase", "<size=50%>h</size>", {"h|20"}},
        ParseCase{"Links",
                  "<link=\"https://a.example\">A</link> <link=b>B</link>",
                  {"A|link0", " ", "B|link1"}},
        ParseCase{"EmptyTagPair", "<b></b>x", {"x"}}),
    testsupport::ByName());

// Except for the last two rows, each expects a single unstyled span, so rejected tags must merge
// with the text around them instead of splitting it.
INSTANTIATE_TEST_SUITE_P(
    BrokenStaysLiteral, RichTextParse,
    ::testing::Values(
        ParseCase{"LessThanAlone", "a < b", {"a < b"}},
        ParseCase{"AngleBracketsInText", "1 <2 and 3> 2", {"1 <2 and 3> 2"}},
        ParseCase{"LessThanAtTheEnd", "x <", {"x <"}},
        ParseCase{"UnknownTag", "<u>u</u>", {"<u>u</u>"}},
        ParseCase{"UnclosedTag", "<b>open", {"<b>open"}},
        ParseCase{"CloseWithoutOpen", "close</b>", {"close</b>"}},
        ParseCase{"ValueOnBold", "<b=1>x</b>", {"<b=1>x</b>"}},
        ParseCase{"ShortHexColour", "<color=#12345>x</color>", {"<color=#12345>x</color>"}},
        ParseCase{"BadHexDigits", "<color=#GG0000>x</color>", {"<color=#GG0000>x</color>"}},
        ParseCase{"UnknownColourName", "<color=purple>x</color>", {"<color=purple>x</color>"}},
        ParseCase{"NegativeSize", "<size=-4>x</size>", {"<size=-4>x</size>"}},
        ParseCase{"WordSize", "<size=big>x</size>", {"<size=big>x</size>"}},
        ParseCase{"LinkWithoutTarget", "<link>x</link>", {"<link>x</link>"}},
        ParseCase{"LinkWithOpenQuote", "<link=\"a>x</link>", {"<link=\"a>x</link>"}},
        // The skipped opener stays literal; the pair around it still applies.
        ParseCase{"CrossedTags", "<b>a<i>b</b>c</i>", {"a<i>b|b", "c</i>"}},
        ParseCase{"LessThanBeforeTag", "a < <b>b</b>", {"a < ", "b|b"}}),
    testsupport::ByName());

TEST(RichTextPlain, ShowsTagsLiterally) {
    EXPECT_EQ(ParseToStrings("<b>x</b>", Markup::Plain), (std::vector<std::string>{"<b>x</b>"}));
}

// Identifiers follow the order of the links in the text, and single quotes are stripped just like
// the double quotes in the table above.
TEST(RichTextLinks, IdentifiersInTextOrderWithQuotesRemoved) {
    const RichText text =
        RichText::Parse("<link='one'>1</link><link=two>2</link>", base, baseColor);
    EXPECT_EQ(text.LinkIds(), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace engine
