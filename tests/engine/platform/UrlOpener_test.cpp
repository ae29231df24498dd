/*
 * Checks which addresses UrlOpener accepts and where an accepted one goes. An address is judged
 * first; one that passes goes to the handler if there is one, and in headless mode is otherwise
 * recorded. Handler, recorded requests and headless flag are shared by the whole program, so the
 * fixture puts them back after each test.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct RefusedUrl {
    const char* name;
    const char* url;
};

// The TEST_F tests share this fixture but have no parameter, so they must not call GetParam.
class UrlOpenerTest : public ::testing::TestWithParam<RefusedUrl> {
protected:
    // Headless mode comes first, so that an accepted address is recorded and no browser opens on
    // the machine running the tests.
    void SetUp() override { Platform::SetHeadless(true); }
    void TearDown() override {
        UrlOpener::SetHandler({});
        UrlOpener::ClearRequests();
        Platform::SetHeadless(false);
    }
};

using UrlOpenerRefusalTest = UrlOpenerTest;

TEST_P(UrlOpenerRefusalTest, RefusesAndNeverLaunches) {
    std::vector<std::string> handled;
    // The handler returns true, so a refused address that slipped through would show twice: in the
    // result of Open and in the list.
    UrlOpener::SetHandler([&handled](const std::string& url) {
        handled.push_back(url);
        return true;
    });
    EXPECT_FALSE(UrlOpener::Open(GetParam().url));
    EXPECT_TRUE(handled.empty());
}

// A leading dash or a line break followed by an option could be read as an option by a program
// given the address.
INSTANTIATE_TEST_SUITE_P(
    UrlOpener, UrlOpenerRefusalTest,
    ::testing::Values(RefusedUrl{"Empty", ""}, RefusedUrl{"Ftp", "ftp://example.com/a"},
                      RefusedUrl{"LocalFile", "file:///etc/passwd"},
                      RefusedUrl{"Script", "javascript:alert(1)"},
                      RefusedUrl{"Mail", "mailto:a@example.com"}, RefusedUrl{"NoHost", "http://"},
                      RefusedUrl{"EmptyHost", "https:///path"},
                      RefusedUrl{"NoScheme", "example.com"},
                      RefusedUrl{"LeadingSpace", " https://example.com"},
                      RefusedUrl{"SpaceInHost", "https://exa mple.com"},
                      RefusedUrl{"NewLineWithOption", "https://example.com/\n--version"},
                      RefusedUrl{"LeadingDash", "-https://x.org"}),
    testsupport::ByName());

TEST_F(UrlOpenerTest, HeadlessRecordsAcceptedAddresses) {
    EXPECT_TRUE(UrlOpener::Open("https://policies.google.com/privacy"));
    // The scheme matches in any letter case, and the address is recorded as written, without
    // lowering "HTTP".
    EXPECT_TRUE(UrlOpener::Open("HTTP://example.com/a?b=c#d"));
    EXPECT_EQ(UrlOpener::LastRequests(),
              (std::vector<std::string>{"https://policies.google.com/privacy",
                                        "HTTP://example.com/a?b=c#d"}));
}

TEST_F(UrlOpenerTest, HandlerTakesOverAndReportsItsResult) {
    UrlOpener::SetHandler([](const std::string&) { return false; });
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    // The list stays empty even in headless mode: the handler replaces recording, also when it
    // returns false.
    EXPECT_TRUE(UrlOpener::LastRequests().empty());
}

}  // namespace
}  // namespace engine
