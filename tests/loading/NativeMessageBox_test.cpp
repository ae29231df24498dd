// A system message in the app's languages: the current language's text, English otherwise.

#include "loading/NativeMessageBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/NativeMessageBox.h"
#include "loading/NativeMessageBoxWrapper.h"
#include "prefs/language/NowLanguage.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using catalogue::NowLanguage;
using engine::SystemLanguage;

class NativeMessageBoxTest : public catalogue::testing::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        engine::NativeMessageBox::SetHandler(
            [this](const engine::NativeMessageBox::Request& request) { shown.push_back(request); });
    }
    void TearDown() override {
        engine::NativeMessageBox::SetHandler({});
        LanguageFixture::TearDown();
    }

    std::vector<engine::NativeMessageBox::Request> shown;
};

TEST_F(NativeMessageBoxTest, ShowsTheCurrentLanguageElseEnglish) {
    const NativeMessageBox both({{SystemLanguage::English, "The file was deleted."},
                                 {SystemLanguage::Indonesian, "File telah dihapus."}});
    const NativeMessageBox englishOnly({{SystemLanguage::English, "Minecraft is not installed."}});
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);

    both.Show();
    englishOnly.Show();
    NowLanguage::Instance().SetLanguage(SystemLanguage::English);
    both.Show();

    const std::string title = NativeMessageBoxWrapper::Title;
    EXPECT_EQ(shown, (std::vector<engine::NativeMessageBox::Request>{
                         {title, "File telah dihapus."},
                         {title, "Minecraft is not installed."},
                         {title, "The file was deleted."}}));
}

TEST_F(NativeMessageBoxTest, AMessageWithoutEnglishOrWithALanguageTwiceIsRefused) {
    EXPECT_THROW(NativeMessageBox({{SystemLanguage::Indonesian, "File telah dihapus."}}),
                 std::invalid_argument);
    EXPECT_THROW(
        NativeMessageBox({{SystemLanguage::English, "One"}, {SystemLanguage::English, "Two"}}),
        std::invalid_argument);
}

}  // namespace
}  // namespace catalogue
