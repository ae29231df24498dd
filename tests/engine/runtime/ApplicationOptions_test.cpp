/*
 * Feeds argument lists to ApplicationOptions::Parse and checks the resulting fields, or the exact
 * error text when a list is refused. Options come from the engine's own tables and from an
 * optional table that the caller passes in, and both Parse and Usage have to be given that table
 * to know its entries. One test walks the engine's tables, so a newly added entry is covered
 * without a new test, unless its value has to follow a certain form. The parameterised cases at
 * the end pin down limits and combinations.
 */
#include "engine/runtime/ApplicationOptions.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// The option's name, the placeholder for its value and its help text. Tests that leave this table
// out of the call see --game-dir as an unknown option.
const std::vector<ExtraOption> Extras = {{"--game-dir", "DIR", "the game's data folder"}};

TEST(ApplicationOptionsTest, ExtraOptionsKeepTheirValues) {
    const ApplicationOptions options =
        ApplicationOptions::Parse({"--headless", "--game-dir", "/tmp/game"}, Extras);
    EXPECT_EQ(options.mode, RunMode::Headless);
    // Extra gives a pointer that is null for an option not on the command line, so this is
    // asserted before the next line dereferences it.
    ASSERT_NE(options.Extra("--game-dir"), nullptr);
    EXPECT_EQ(*options.Extra("--game-dir"), "/tmp/game");
    EXPECT_EQ(options.Extra("--other"), nullptr);
}

TEST(ApplicationOptionsTest, AnExtraOptionNeedsItsValue) {
    // The option is known here, but the list ends where its value should be.
    EXPECT_THROW(ApplicationOptions::Parse({"--game-dir"}, Extras), OptionsError);
}

TEST(ApplicationOptionsTest, AnOptionNobodyAddedIsRefused) {
    // The same arguments are accepted above; only the missing table makes the difference.
    EXPECT_THROW(ApplicationOptions::Parse({"--game-dir", "/tmp/game"}), OptionsError);
}

TEST(ApplicationOptionsTest, UsageListsTheExtraOptions) {
    EXPECT_NE(ApplicationOptions::Usage("app", Extras).find("--game-dir DIR"), std::string::npos);
}

// The usage text and the manual page are both written from the tables, so a table's option that
// the parser refuses would be documented and unusable.
TEST(ApplicationOptionsTest, EveryTabledOptionIsParsedAndListed) {
    const std::string usage = ApplicationOptions::Usage("app", Extras);
    for (const auto* table :
         {&ApplicationOptions::EngineOptions(), &ApplicationOptions::InformationOptions()}) {
        for (const ExtraOption& option : *table) {
            // Values the options take; any text does for the others.
            static const std::map<std::string, std::string> Values = {
                {"--monkey", "1"},          {"--frames", "1"},    {"--screen", "720x1280"},
                {"--safe-area", "0,0,1,1"}, {"--language", "en"}, {"--render-scale", "1"}};
            // Some options, such as --monkey and --free-threads, are refused without --headless,
            // so it is put in front of whichever option is being tried.
            std::vector<std::string> arguments = {"--headless", option.name};
            if (!option.valueName.empty()) {
                const auto value = Values.find(option.name);
                // An option whose value must be a number, a size, an area or a language needs an
                // entry in Values, because "x" would be refused and fail the test.
                arguments.push_back(value == Values.end() ? "x" : value->second);
            }
            EXPECT_NO_THROW(ApplicationOptions::Parse(arguments)) << option.name;
            // The two leading spaces tie the match to an indented listing, so a mention after a
            // single space in another option's help does not count.
            EXPECT_NE(usage.find("  " + option.name), std::string::npos) << option.name;
        }
    }
}

TEST(ApplicationOptionsTest, VersionAndManualPageAreAskedFor) {
    EXPECT_TRUE(ApplicationOptions::Parse({"--version"}).showVersion);
    EXPECT_TRUE(ApplicationOptions::Parse({"--print-man-page"}).printManPage);
    // An empty argument list is valid and leaves both requests off.
    const ApplicationOptions none = ApplicationOptions::Parse({});
    EXPECT_FALSE(none.showVersion || none.printManPage);
    EXPECT_EQ(ApplicationOptions::Usage("app").find("--print-man-page"), std::string::npos)
        << "a hidden option";
}

TEST(ApplicationOptionsTest, MonkeyTakesItsSeed) {
    // The seed is 2^64 - 1, the largest 64-bit unsigned value. Parsing it through a signed integer
    // or a double would not give this number back.
    const ApplicationOptions options =
        ApplicationOptions::Parse({"--headless", "--monkey", "18446744073709551615"});
    EXPECT_EQ(options.monkeySeed, 18446744073709551615u);
    // Waiting for work is on unless --free-threads turns it off.
    EXPECT_TRUE(options.waitForWork);
    EXPECT_FALSE(ApplicationOptions::Parse({"--headless", "--free-threads"}).waitForWork);
}

TEST(ApplicationOptionsTest, SafeAreaAndLanguageKeepTheirValues) {
    const ApplicationOptions options = ApplicationOptions::Parse(
        {"--screen", "720x1280", "--safe-area", "0,80,720,1200", "--language", "id"});
    ASSERT_TRUE(options.safeArea);
    // The area is x, y, width, height: 80 + 1200 = 1280, exactly the screen's height. An area that
    // touches the edge must be accepted.
    EXPECT_EQ(options.safeArea->y + options.safeArea->height, 1280.0f) << "the edge is inside";
    EXPECT_EQ(options.language, SystemLanguage::Indonesian);
}

TEST(ApplicationOptionsTest, RenderScaleKeepsItsValueWithinBounds) {
    // Both bounds belong to the range. The refused cases below try values just under and far over
    // it.
    EXPECT_EQ(ApplicationOptions::Parse({"--headless", "--render-scale", "0.01"}).renderScale,
              0.01f);
    EXPECT_EQ(ApplicationOptions::Parse({"--headless", "--render-scale", "4"}).renderScale, 4.0f);
}

// The arguments to refuse and the whole message expected for them. The name becomes part of the
// test's name.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class ApplicationOptionsRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ApplicationOptionsRefusedTest, SaysWhatIsWrong) {
    try {
        ApplicationOptions::Parse(GetParam().arguments);
        // Reached only when Parse returns normally. An exception of another type is not caught
        // here and fails the test as well.
        FAIL() << "accepted";
    } catch (const OptionsError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Several cases meet a limit only through a combination. A 5000x5000 screen and scale 2 are each
// accepted as values, but 5000 * 2 = 10000 exceeds 8192 pixels; 20 * 0.01 = 0.2 becomes a side of
// 0. Without --screen, safe areas are measured against 1080x1920. The area starting at -5 ends at
// 695, inside the width of 720, so its left edge alone causes the refusal. "nan" and "1e999" must
// give the same range message as an ordinary number out of bounds.
INSTANTIATE_TEST_SUITE_P(
    ApplicationOptions, ApplicationOptionsRefusedTest,
    ::testing::Values(
        RefusedCase{"EmptyDataFolder",
                    {"--data-dir", ""},
                    "option --data-dir wants a folder, not an empty text"},
        RefusedCase{"HugeRenderScale",
                    {"--headless", "--render-scale", "1e30"},
                    "option --render-scale wants a number from 0.01 to 4, not '1e30'"},
        RefusedCase{"RenderScaleBeyondAnyNumber",
                    {"--render-scale", "1e999"},
                    "option --render-scale wants a number from 0.01 to 4, not '1e999'"},
        RefusedCase{"TinyRenderScale",
                    {"--render-scale", "0.001"},
                    "option --render-scale wants a number from 0.01 to 4, not '0.001'"},
        RefusedCase{"NegativeRenderScale",
                    {"--render-scale", "-1"},
                    "option --render-scale wants a number from 0.01 to 4, not '-1'"},
        RefusedCase{"RenderScaleNotANumber",
                    {"--render-scale", "nan"},
                    "option --render-scale wants a number from 0.01 to 4, not 'nan'"},
        RefusedCase{"PictureTooLarge",
                    {"--headless", "--screen", "5000x5000", "--render-scale", "2"},
                    "options --screen and --render-scale: a 5000x5000 screen at scale 2 makes a "
                    "10000x10000 picture; each side must be from 1 to 8192 pixels"},
        RefusedCase{"PictureTooSmall",
                    {"--headless", "--screen", "20x20", "--render-scale", "0.01"},
                    "options --screen and --render-scale: a 20x20 screen at scale 0.01 makes a "
                    "0x0 picture; each side must be from 1 to 8192 pixels"},
        RefusedCase{
            "UnknownLanguage", {"--language", "xx"}, "option --language: unknown language 'xx'"},
        RefusedCase{"SafeAreaPastTheScreen",
                    {"--safe-area", "0,0,99999,99999"},
                    "option --safe-area: 0,0,99999,99999 does not lie inside the 1080x1920 screen"},
        RefusedCase{"SafeAreaBeforeTheScreen",
                    {"--screen", "720x1280", "--safe-area", "-5,0,700,1280"},
                    "option --safe-area: -5,0,700,1280 does not lie inside the 720x1280 screen"},
        RefusedCase{"EmptySafeArea",
                    {"--safe-area", "0,80,1080,0"},
                    "option --safe-area: 0,80,1080,0 does not lie inside the 1080x1920 screen"},
        RefusedCase{"MonkeyInAWindow", {"--monkey", "1"}, "option --monkey needs --headless"},
        RefusedCase{
            "FreeThreadsInAWindow", {"--free-threads"}, "option --free-threads needs --headless"},
        RefusedCase{"MonkeyAndScript",
                    {"--headless", "--monkey", "1", "--script", "a.script"},
                    "options --monkey and --script cannot be combined"},
        RefusedCase{"NegativeSeed",
                    {"--headless", "--monkey", "-1"},
                    "option --monkey wants a whole number from 0 to 18446744073709551615, not "
                    "'-1'"},
        RefusedCase{"LongValueIsCut",
                    {"--frames", std::string(200000, '9')},
                    "option --frames wants a positive whole number, not "
                    "'999999999999999999999999999999999999999999999999999999999999…'"}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
