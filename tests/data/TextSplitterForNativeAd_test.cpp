/*
 * Checks how localised texts are cut at line ends and regrouped, so that group i holds piece i of
 * each language that still has one. Split divides the length of the shortest text by the minimum
 * to get the number of groups, and each text is then cut by its own share, its length over that
 * number. Lengths and positions are counted in characters, which is why Cyrillic and emoji stand
 * beside Latin letters here. The pieces of a text, joined again, give back the text unchanged.
 */
#include "data/TextSplitterForNativeAd.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue {
namespace {

using engine::SystemLanguage;

// `lines` lines of `width` characters each, the last one of every line a line end.
std::string Lines(const std::string& character, int width, int lines) {
    // The width includes the line end, so the loop starts at 1 and adds width - 1 characters. The
    // character is a string because "ж" takes two bytes in UTF-8.
    std::string line;
    for (int i = 1; i < width; ++i) {
        line += character;
    }
    line += '\n';
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += line;
    }
    return text;
}

std::string Repeat(const std::string& character, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += character;
    }
    return text;
}

std::string Joined(const std::vector<std::string>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), std::string());
}

TEST(TextSplitterForNativeAdTest, CutsEveryLanguageAtTheFirstLineEndAfterItsOwnShare) {
    // Counted in bytes the Russian text would not be the shortest, and 2500 / 800 gives three.
    const std::string english = Lines("a", 100, 25);                // 2500 characters
    const std::string russian = Lines("ж", 100, 17);                // 1700 characters, 3400 bytes
    const std::string indonesian = "pendek\n" + Repeat("b", 2400);  // no line end after its half
    const std::vector<LocalizedString> text = {{SystemLanguage::English, english},
                                               {SystemLanguage::Russian, russian},
                                               {SystemLanguage::Indonesian, indonesian}};

    const LocalizedGroups groups = TextSplitterForNativeAd::Split(text, 800);

    ASSERT_EQ(groups.size(), 2u) << "1700 / 800";
    const LocalizedGroups expected = {
        {{SystemLanguage::English, Lines("a", 100, 13)},
         {SystemLanguage::Russian, Lines("ж", 100, 9)},
         {SystemLanguage::Indonesian, indonesian}},
        {{SystemLanguage::English, Lines("a", 100, 12)},
         {SystemLanguage::Russian, Lines("ж", 100, 8)}},
    };
    EXPECT_EQ(groups, expected);
}

TEST(TextSplitterForNativeAdTest, ShortTextsAndEmptyListsStayOneGroup) {
    const std::vector<LocalizedString> text = {{SystemLanguage::English, Lines("a", 100, 20)},
                                               {SystemLanguage::Russian, Lines("ж", 100, 15)}};
    // 1500 / 800 gives one group, so the texts come back whole. An empty list also gives one
    // group, an empty one, rather than no groups.
    EXPECT_EQ(TextSplitterForNativeAd::Split(text, 800), LocalizedGroups{text});
    EXPECT_EQ(TextSplitterForNativeAd::Split({}, 800), LocalizedGroups(1));
}

TEST(TextSplitterForNativeAdTest, SplittableFromTwiceTheMinimumInCharacters) {
    const struct {
        std::string text;
        bool expected;
    } cases[] = {
        {Repeat("a", 1600), true},  {Repeat("a", 1599), false},
        {Repeat("ж", 1600), true},  {Repeat("ж", 1599), false},  // 3198 bytes
        {Repeat("😀", 1599), false},                              // 3198 UTF-16 units
    };
    // The English text stays at 2000 characters, so the second text is the shortest in each case
    // and alone decides the answer at the limit of 2 * 800.
    for (const auto& test : cases) {
        EXPECT_EQ(
            TextSplitterForNativeAd::CanBeSplitted({{SystemLanguage::English, Repeat("a", 2000)},
                                                    {SystemLanguage::Russian, test.text}},
                                                   800),
            test.expected)
            << test.text.size() << " bytes";
    }
}

TEST(TextSplitterForNativeAdTest, ShortestTextCountsCharactersAndPrefersTheEarliest) {
    using Splitter = TextSplitterForNativeAd;
    EXPECT_EQ(Splitter::GetIndexOfShortestText(
                  {{SystemLanguage::English, "abcd"}, {SystemLanguage::Russian, "жжж"}}),
              1);
    // "ab" and "cd" tie at two characters, and the lower index wins. An empty list has no index to
    // give, hence -1 below.
    EXPECT_EQ(Splitter::GetIndexOfShortestText({{SystemLanguage::English, "abc"},
                                                {SystemLanguage::Russian, "жжж"},
                                                {SystemLanguage::Indonesian, "ab"},
                                                {SystemLanguage::French, "cd"}}),
              2);
    EXPECT_EQ(Splitter::GetIndexOfShortestText({}), -1);
}

TEST(TextSplitterForNativeAdTest, SplitStringCutsOnCharacterPositions) {
    // A share is the length divided by the count, rounded down, and the cut falls after the first
    // line end at or beyond it. When none follows, the rest stays in one piece, so fewer pieces
    // than asked can come back. In "a\nb" with count 5 the share is 0, yet the cut still waits for
    // the line end.
    const struct {
        const char* name;
        std::string text;
        int count;
        std::vector<std::string> expected;
    } cases[] = {
        // 13 characters, share 6: the cut is at the line end after "ab". Counting bytes or UTF-16
        // units would cut right after the emoji instead.
        {"emoji", "😀😀😀😀\nab\ncdef\n", 2, {"😀😀😀😀\nab\n", "cdef\n"}},
        {"cyrillic", "жжжж\nжж\nжжжж\n", 2, {"жжжж\nжж\n", "жжжж\n"}},
        {"last line end cut", "ab\ncd\n", 2, {"ab\ncd\n", ""}},
        {"no line end", "abcdef", 3, {"abcdef"}},
        {"no line end after the share", "a\nbcdefgh", 2, {"a\nbcdefgh"}},
        {"more pieces asked than characters", "a\nb", 5, {"a\n", "b"}},
        {"one piece", "ab\ncd", 1, {"ab\ncd"}},
        {"empty", "", 2, {""}},
    };
    for (const auto& test : cases) {
        const auto pieces = TextSplitterForNativeAd::SplitString(test.text, test.count);
        EXPECT_EQ(pieces, test.expected) << test.name;
        EXPECT_EQ(Joined(pieces), test.text) << test.name;
    }
}

TEST(TextSplitterForNativeAdTest, GroupsFollowTheCountAndTheLanguageOrder) {
    const std::vector<LocalizedString> text = {{SystemLanguage::Indonesian, "a\nb\nc\n"},
                                               {SystemLanguage::English, "abcdef"}};
    // A count of 0 is accepted here and gives no groups, while SplitString throws for it.
    EXPECT_TRUE(TextSplitterForNativeAd::SplitLocalizedString(text, 0).empty());
    // Six characters by three give a share of 2, so the first cut comes after "b\n" and only "c\n"
    // is left. The third group stays, though empty, to keep the number of groups equal to the
    // count.
    const LocalizedGroups expected = {
        {{SystemLanguage::Indonesian, "a\nb\n"}, {SystemLanguage::English, "abcdef"}},
        {{SystemLanguage::Indonesian, "c\n"}},
        {},
    };
    EXPECT_EQ(TextSplitterForNativeAd::SplitLocalizedString(text, 3), expected);
}

TEST(TextSplitterForNativeAdTest, RefusesCountsAndMinimumsBelowOne) {
    EXPECT_THROW(TextSplitterForNativeAd::SplitString("a\nb", 0), std::invalid_argument);
    EXPECT_THROW(TextSplitterForNativeAd::Split({{SystemLanguage::English, "a"}}, 0),
                 std::invalid_argument);
}

}  // namespace
}  // namespace catalogue
