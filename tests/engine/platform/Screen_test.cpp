/*
 * Checks how size and rectangle texts are parsed and how the safe area follows the screen size.
 * Both parsers return a value, or no value plus an explanation in the error string, and a table of
 * cases drives each one through a single test body. The last test works on state that Screen keeps
 * for the whole program, so the order of its calls matters.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct SizeCase {
    const char* name;
    const char* text;
    std::optional<Screen::Resolution> expected;
};

class ScreenParseSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScreenParseSizeTest, ParsesOrExplains) {
    std::string error;
    EXPECT_EQ(Screen::ParseSize(GetParam().text, &error), GetParam().expected) << GetParam().text;
    // The error text must be filled exactly when no value comes back: a success leaves the string
    // empty, and a refusal has to explain itself.
    EXPECT_EQ(error.empty(), GetParam().expected.has_value()) << error;
    if (!GetParam().expected) {
        // The message must quote the input as it was given, so "1080x" has to appear as '1080x'.
        // For the empty text, a bare pair of quotes is looked for.
        EXPECT_NE(error.find(std::string("'") + GetParam().text + "'"), std::string::npos) << error;
    }
}

// A size is two positive whole numbers joined by one x. Zero, a sign, a fraction, a space or a
// third part refuses the whole text; nothing is trimmed or cut off to make it fit.
INSTANTIATE_TEST_SUITE_P(
    Screen, ScreenParseSizeTest,
    ::testing::Values(SizeCase{"Portrait", "1080x1920", Screen::Resolution{1080, 1920}},
                      SizeCase{"Smaller", "720x1280", Screen::Resolution{720, 1280}},
                      SizeCase{"NoHeight", "1080", std::nullopt},
                      SizeCase{"EmptyHeight", "1080x", std::nullopt},
                      SizeCase{"EmptyWidth", "x1920", std::nullopt},
                      SizeCase{"ThreeParts", "1080x1920x3", std::nullopt},
                      SizeCase{"ZeroWidth", "0x1920", std::nullopt},
                      SizeCase{"NegativeWidth", "-1080x1920", std::nullopt},
                      SizeCase{"FractionalWidth", "10.5x20", std::nullopt},
                      SizeCase{"SpaceInside", "1080 x1920", std::nullopt},
                      SizeCase{"Empty", "", std::nullopt}),
    testsupport::ByName());

struct RectCase {
    const char* name;
    const char* text;
    std::optional<Rect> expected;
};

class ScreenParseRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(ScreenParseRectTest, ParsesOrExplains) {
    std::string error;
    EXPECT_EQ(Screen::ParseRect(GetParam().text, &error), GetParam().expected) << GetParam().text;
    EXPECT_EQ(error.empty(), GetParam().expected.has_value()) << error;
}

// Position may be negative and a side may be zero, as in "-5,2.5,10,0", but a negative width is
// refused. The standard float parsers accept "inf", so being finite is a condition of its own.
INSTANTIATE_TEST_SUITE_P(
    Screen, ScreenParseRectTest,
    ::testing::Values(RectCase{"Plain", "0,80,1080,1760", Rect(0, 80, 1080, 1760)},
                      RectCase{"NegativeAndFractional", "-5,2.5,10,0", Rect(-5, 2.5f, 10, 0)},
                      RectCase{"ThreeParts", "0,80,1080", std::nullopt},
                      RectCase{"FiveParts", "0,80,1080,1760,1", std::nullopt},
                      RectCase{"Letter", "0,a,1080,1760", std::nullopt},
                      RectCase{"EmptyPart", "0,,1080,1760", std::nullopt},
                      RectCase{"NegativeWidth", "0,0,-1,10", std::nullopt},
                      RectCase{"Infinity", "0,0,inf,10", std::nullopt},
                      RectCase{"Empty", "", std::nullopt}),
    testsupport::ByName());

// Expects that no safe area has been set before it runs, because the first check relies on the
// fallback to the whole screen.
TEST(ScreenTest, SafeAreaIsTheWholeScreenUntilSet) {
    Screen::SetSize({720, 1280});
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 720, 1280));
    Screen::SetSafeArea(Rect(0, 60, 720, 1160));
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 60, 720, 1160));
    // Without the reset, the area set above would still be returned after the size changes,
    // instead of the full 1080 x 1920.
    Screen::ResetSafeArea();
    Screen::SetSize({1080, 1920});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
}

}  // namespace
}  // namespace engine
