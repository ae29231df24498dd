/*
 * Checks the generated manual page against the same option tables that the program uses, so an
 * option added to a table is covered without touching the test. The second test pins down the
 * escaping on which the first one relies.
 */
#include "app/ManPage.h"

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "engine/runtime/ApplicationOptions.h"

namespace catalogue {
namespace {

TEST(ManPageTest, ListsEveryOptionThatTheUsageTextLists) {
    const std::string page = ManPage::Text("1.2.3", {"app", "sample"});
    // Searching backwards from position 0 can only match at the very start, so this demands that
    // the title line comes first.
    EXPECT_EQ(page.rfind(".TH ADDON_CATALOGUE 6 \"\" \"addon-catalogue 1.2.3\"", 0), 0u);
    for (const auto* table : {&engine::ApplicationOptions::EngineOptions(), &AppExtraOptions(),
                              &engine::ApplicationOptions::InformationOptions()}) {
        for (const engine::ExtraOption& option : *table) {
            // An option without a value gives a bold name only; otherwise the value name follows
            // in italics on the same line.
            std::string tag = ".TP\n\\fB" + ManPage::Escaped(option.name) + "\\fR";
            if (!option.valueName.empty()) {
                tag += " \\fI" + ManPage::Escaped(option.valueName) + "\\fR";
            }
            EXPECT_NE(page.find(tag + "\n" + ManPage::Escaped(option.help) + "\n"),
                      std::string::npos)
                << option.name;
        }
    }
    EXPECT_NE(page.find("\\fBapp\\fR, \\fBsample\\fR"), std::string::npos);
}

TEST(ManPageTest, TextCannotStartARequestOrAnEscape) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A dot or quote matters to roff only at the start of a line, hence the \& prefix there. The
    // newline case becomes a space, so ".lines" never reaches a line start and needs no prefix.
    const Case cases[] = {
        {"--frames N", "\\-\\-frames N"},
        {".SH oops", "\\&.SH oops"},
        {"'br", "\\&'br"},
        {"C:\\fB", "C:\\efB"},
        {"two\n.lines", "two .lines"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ManPage::Escaped(c.text), c.escaped) << c.text;
    }
}

}  // namespace
}  // namespace catalogue
