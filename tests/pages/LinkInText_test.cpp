/*
 * Taps at chosen points of a label and records which addresses reach the URL opener. The fixture
 * replaces two process-wide hooks, the text measurer and the opener's handler, so glyph positions
 * are known numbers and no browser starts.
 */
#include "pages/LinkInText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "engine/render/TextMeasurer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace catalogue {
namespace {

// A 200 x 50 label at (100, 100), 10 px text of 5 px glyphs and 12 px lines, top-left aligned:
// the first line spans y 138..150 and its n-th glyph x 100 + 5n.
class LinkInTextTest : public engine::testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        engine::TextMeasurer::SetCurrent(&measurer);
        engine::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::GameObject& label = MakeRect("label", MakeCanvas("canvas"), {100, 100, 200, 50});
        text = label.AddComponent<engine::Text>();
        text->SetFontSize(10);
        label.AddComponent<LinkInText>();
    }
    // Both hooks refer to this fixture, one to its measurer and one through the captured this, so
    // they are cleared before the fixture is destroyed.
    void TearDown() override {
        engine::UrlOpener::SetHandler(nullptr);
        engine::TextMeasurer::SetCurrent(nullptr);
        UiTestScene::TearDown();
    }

    engine::FixedAdvanceMeasurer measurer;
    engine::Text* text = nullptr;
    std::vector<std::string> opened;
};

TEST_F(LinkInTextTest, TapOnALinkOpensItsAddress) {
    text->SetText("go <link=\"https://example.org/privacy\">here</link>");
    // In "go here" the link covers glyphs 3 to 6, x 115 to 135, and x 125 falls inside it.
    Tap({125, 145});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(LinkInTextTest, TapBesideTheLinksOpensNothing) {
    text->SetText("go <link=\"https://example.org\">here</link>");
    // The first tap lands on "go"; the second has the link's x but lies below the line, whose
    // lower edge is y 138.
    Tap({105, 145});
    Tap({125, 110});
    EXPECT_TRUE(opened.empty());
}

// The handler would record whatever it is given, so an empty list means the address was refused
// before reaching it.
TEST_F(LinkInTextTest, AddressesOtherThanHttpAreRefused) {
    text->SetText("go <link=\"javascript:alert(1)\">here</link>");
    Tap({125, 145});
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace catalogue
