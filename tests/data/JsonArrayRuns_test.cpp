/*
 * Checks the two halves of splitting a JSON array for separate parsing: Cut divides the text
 * between the brackets at commas that stand between objects, and HoldsWholeElements tells whether
 * a piece begins and ends between elements. The second is needed because a comma between braces
 * may also sit inside a string.
 */
#include "data/JsonArrayRuns.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace catalogue {
namespace {

TEST(JsonArrayRunsTest, CutsAtCommasBetweenObjectsAndLeavesThoseCommasOut) {
    const std::string inside = R"( {"a": 1}, {"b": [2, 3]} ,{"c": "x"}, {"d": 4} )";
    const std::string text = " \n[" + inside + "]\r\n";
    const auto runs = JsonArrayRuns::Cut(text, 2);
    ASSERT_EQ(runs.size(), 2u);
    // Putting one comma back restores the inner text, spaces included, so nothing else was
    // dropped.
    EXPECT_EQ(std::string(runs[0]) + "," + std::string(runs[1]), inside);
    EXPECT_EQ(JsonArrayRuns::Cut("[" + inside + "]", 1).size(), 1u);
    // The number asked for is an upper limit: no comma here stands between two objects, so the
    // text stays in one run.
    EXPECT_EQ(JsonArrayRuns::Cut("[1, 2, 3]", 3).size(), 1u);
}

TEST(JsonArrayRunsTest, CutsNothingOutOfTextThatIsNotFramedByBrackets) {
    for (const char* text : {"", "[", "  ] [", R"({"a": 1}, {"b": 2})", "[1] x"}) {
        EXPECT_TRUE(JsonArrayRuns::Cut(text, 4).empty()) << text;
    }
}

struct RunCase {
    const char* name;
    std::string run;
    bool whole;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class JsonArrayRunsHolds : public ::testing::TestWithParam<RunCase> {};

// A run is whole when its brackets balance without ever closing more than they opened, and it ends
// outside a string. Braces in strings do not count.
TEST_P(JsonArrayRunsHolds, TellsWholeElementsFromACutInsideOne) {
    EXPECT_EQ(JsonArrayRuns::HoldsWholeElements(GetParam().run), GetParam().whole);
}

const RunCase RunCases[] = {
    {"WholeObjects", R"({"a": "}, {"}, {"b": [1, {}]}, 2, "x")", true},
    {"EscapedQuote", R"({"a": "\"}, {\""}, {"b": 1})", true},
    {"EscapedBackslashBeforeQuote", R"({"a": "x\\"}, {"b": "\\\\"})", true},
    {"LongStringsWithEscapes", R"({"a very long key": "a very long value \" with } and { in it"})",
     true},
    {"EndsInsideAString", R"({"a": "x}, {)", false},
    {"EndsInsideAnEscape", R"({"a": "x\)", false},
    {"EndsInsideAnObject", R"({"a": [{}, {})", false},
    {"ClosesWhatItDidNotOpen", R"({}]}, {"a": 1})", false},
    {"StartsInsideAString", R"(}, {"a": "b"})", false},
};

INSTANTIATE_TEST_SUITE_P(Table, JsonArrayRunsHolds, ::testing::ValuesIn(RunCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace catalogue
