/*
 * Checks how description text is laid out line by line and how the supported versions get their
 * label. Each format case pairs a raw text with the exact result, so a missing or doubled gap line
 * fails it.
 */
#include "pages/DescriptionTypography.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseNames.h"

namespace catalogue {
namespace {

const std::string Gap(DescriptionTypography::Gap);
// Spelled out here rather than taken from the class, so a changed indent shows up as a failure.
const std::string Indent = "\xE2\x80\x83";

struct FormatCase {
    const char* name;
    std::string text;
    std::string expected;
};

class DescriptionFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DescriptionFormatTest, SpacesParagraphsAndHeadingsAndIndentsBullets) {
    EXPECT_EQ(DescriptionTypography::Format(GetParam().text), GetParam().expected);
}

// In the list case no gap follows the heading or parts the bullets; one comes only before
// "After.". In the blank lines case the carriage return goes, the run of empty lines becomes a
// single gap, and none is left at either end.
INSTANTIATE_TEST_SUITE_P(
    Texts, DescriptionFormatTest,
    ::testing::Values(FormatCase{"OneParagraph", "Just one.", "Just one."},
                      FormatCase{"Paragraphs", "First.\nSecond.", "First.\n" + Gap + "\nSecond."},
                      // A heading has room above it and its text follows it closely.
                      FormatCase{"Heading", "Intro.\n<b>Title</b>\nText.",
                                 "Intro.\n" + Gap + "\n<b>Title</b>\nText."},
                      FormatCase{"List", "<b>Items</b>\n\xE2\x80\xA2 one\n\xE2\x80\xA2 two\nAfter.",
                                 "<b>Items</b>\n" + Indent + "\xE2\x80\xA2 one\n" + Indent +
                                     "\xE2\x80\xA2 two\n" + Gap + "\nAfter."},
                      // Bold inside a line does not make a heading.
                      FormatCase{"BoldWords", "<b>Note</b> this.\nNext.",
                                 "<b>Note</b> this.\n" + Gap + "\nNext."},
                      FormatCase{"BlankLinesAndReturns", "\nFirst.\r\n\n\nSecond.\n",
                                 "First.\n" + Gap + "\nSecond."},
                      FormatCase{"Empty", "", ""}),
    testsupport::ByName());

// Order and version text stay as given; only the label differs by language.
TEST(DescriptionTypographyTest, TheVersionsGetTheirLabelInTheirLanguage) {
    const std::vector<LocalizedString> labelled = DescriptionTypography::WithVersionsLabel(
        {{engine::SystemLanguage::English, "1.20 - 1.21"},
         {engine::SystemLanguage::Indonesian, "1.20 - 1.21"}});
    EXPECT_EQ(
        labelled,
        (std::vector<LocalizedString>{
            {engine::SystemLanguage::English, "<b>Supported versions:</b> 1.20 - 1.21"},
            {engine::SystemLanguage::Indonesian, "<b>Versi yang didukung:</b> 1.20 - 1.21"}}));
}

}  // namespace
}  // namespace catalogue
