/*
 * Checks what happens to a link in three situations: the browser takes it, no browser takes it, or
 * the opener itself refuses the address. The browser and the message box are replaced through
 * process-wide hooks, so a test decides the browser's answer and reads back what the user would
 * have been shown. The return value, the clipboard and the recorded messages are then judged
 * together.
 */
#include "app/framework/LinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/platform/UrlOpener.h"
#include "loading/MessageBoxPresenter.h"

namespace catalogue {
namespace {

// Keeps the text of each message instead of showing it; the title is ignored.
class RecordingPresenter : public MessageBoxPresenter {
public:
    void Show(const std::vector<LocalizedString>&,
              const std::vector<LocalizedString>& text) override {
        shown.push_back(text);
    }
    std::vector<std::vector<LocalizedString>> shown;
};

class LinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageBoxPresenter::SetCurrent(&presenter);
        // The clipboard is shared between tests, and the quiet cases rely on finding it empty.
        engine::Clipboard::SetText("");
    }
    void TearDown() override {
        engine::UrlOpener::SetHandler({});
        // The hook holds a plain pointer to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        MessageBoxPresenter::SetCurrent(nullptr);
    }
    RecordingPresenter presenter;
};

TEST_F(LinkOpenerTest, AnAddressNoBrowserTakesIsCopiedAndShownInBothLanguages) {
    engine::UrlOpener::SetHandler([](const std::string&) { return false; });
    const std::string url = "https://example.com/privacy";

    EXPECT_FALSE(LinkOpener::Open(url));

    EXPECT_EQ(engine::Clipboard::Text(), url);
    ASSERT_EQ(presenter.shown.size(), 1u);
    ASSERT_EQ(presenter.shown[0].size(), 2u);
    // The address has to appear in both translations, so the user can read it whatever the
    // language.
    for (const LocalizedString& text : presenter.shown[0]) {
        EXPECT_NE(text.Item.find(url), std::string::npos) << text.Item;
    }
}

struct QuietCase {
    const char* name;
    std::string url;
    bool browserTakesIt;
    bool opened;
};

class LinkOpenerQuietTest : public LinkOpenerTest,
                            public ::testing::WithParamInterface<QuietCase> {};

TEST_P(LinkOpenerQuietTest, NeitherCopiesNorShowsAnything) {
    const bool takes = GetParam().browserTakesIt;
    engine::UrlOpener::SetHandler([takes](const std::string&) { return takes; });

    EXPECT_EQ(LinkOpener::Open(GetParam().url), GetParam().opened);

    EXPECT_EQ(engine::Clipboard::Text(), "");
    EXPECT_TRUE(presenter.shown.empty());
}

// The second row gives the same browser answer as the test above but stays silent: a file address
// is refused for its scheme, so it is neither copied nor shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkOpenerQuietTest,
    ::testing::Values(QuietCase{"OpenedInTheBrowser", "https://example.com/", true, true},
                      QuietCase{"RefusedAddress", "file:///etc/passwd", false, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace catalogue
