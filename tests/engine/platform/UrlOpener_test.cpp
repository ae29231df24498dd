#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::TestWithParam<const char*> {
protected:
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
    UrlOpener::SetHandler([&handled](const std::string& url) {
        handled.push_back(url);
        return true;
    });
    EXPECT_FALSE(UrlOpener::Open(GetParam()));
    EXPECT_TRUE(handled.empty());
}

INSTANTIATE_TEST_SUITE_P(UrlOpener, UrlOpenerRefusalTest,
                         ::testing::Values("", "ftp://example.com/a", "file:///etc/passwd",
                                           "javascript:alert(1)", "mailto:a@example.com", "http://",
                                           "https:///path", "example.com", " https://example.com",
                                           "https://exa mple.com",
                                           "https://example.com/\n--version", "-https://x.org"));

TEST_F(UrlOpenerTest, HeadlessRecordsAcceptedAddresses) {
    EXPECT_TRUE(UrlOpener::Open("https://policies.google.com/privacy"));
    EXPECT_TRUE(UrlOpener::Open("HTTP://example.com/a?b=c#d"));
    EXPECT_EQ(UrlOpener::LastRequests(),
              (std::vector<std::string>{"https://policies.google.com/privacy",
                                        "HTTP://example.com/a?b=c#d"}));
}

TEST_F(UrlOpenerTest, HandlerTakesOverAndReportsItsResult) {
    UrlOpener::SetHandler([](const std::string&) { return false; });
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_TRUE(UrlOpener::LastRequests().empty());
}

}  // namespace
}  // namespace engine
