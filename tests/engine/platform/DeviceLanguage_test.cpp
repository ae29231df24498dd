/*
 * Checks how a locale string becomes a SystemLanguage, which environment variable decides the
 * device language, and how languages convert to and from their names. The locale table calls
 * FromLocale directly, while the environment tests go through Get, which reads the process
 * environment unless an override is set. Because environment and override outlive a test, the
 * fixture saves the variables first and puts everything back at the end.
 */
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct LocaleCase {
    const char* name;
    const char* locale;
    SystemLanguage language;
};

class DeviceLanguageLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

// The locale is streamed into the failure message because the case name alone does not show the
// input.
TEST_P(DeviceLanguageLocaleTest, MapsTheLanguageCode) {
    EXPECT_EQ(DeviceLanguage::FromLocale(GetParam().locale), GetParam().language)
        << GetParam().locale;
}

// The rows fix the parsing rules: the language code ends at an underscore, hyphen, dot or at sign,
// and its case does not matter. Chinese also depends on what follows: zh_CN and zh-Hans give
// Simplified, zh_TW and zh-Hant-HK Traditional, and zh alone or with just a charset plain Chinese.
// Old codes such as in and iw still map, while a three-letter code like eng is not cut down to en.
INSTANTIATE_TEST_SUITE_P(
    DeviceLanguage, DeviceLanguageLocaleTest,
    ::testing::Values(
        LocaleCase{"EnglishUs", "en_US.UTF-8", SystemLanguage::English},
        LocaleCase{"EnglishCodeOnly", "en", SystemLanguage::English},
        LocaleCase{"Indonesian", "id_ID.UTF-8", SystemLanguage::Indonesian},
        LocaleCase{"IndonesianOldCode", "in", SystemLanguage::Indonesian},
        LocaleCase{"RussianOtherCharset", "ru_RU.KOI8-R", SystemLanguage::Russian},
        LocaleCase{"PortugueseWithHyphen", "pt-BR", SystemLanguage::Portuguese},
        LocaleCase{"GermanUpperCase", "DE_de", SystemLanguage::German},
        LocaleCase{"GermanWithModifier", "de_DE@euro", SystemLanguage::German},
        LocaleCase{"NorwegianBokmal", "nb_NO.UTF-8", SystemLanguage::Norwegian},
        LocaleCase{"SerbianLatin", "sr_RS@latin", SystemLanguage::SerboCroatian},
        LocaleCase{"HebrewOldCode", "iw_IL", SystemLanguage::Hebrew},
        LocaleCase{"ChineseCodeOnly", "zh", SystemLanguage::Chinese},
        LocaleCase{"ChineseMainland", "zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        LocaleCase{"ChineseSimplifiedScript", "zh-Hans", SystemLanguage::ChineseSimplified},
        LocaleCase{"ChineseTaiwan", "zh_TW", SystemLanguage::ChineseTraditional},
        LocaleCase{"ChineseTraditionalScript", "zh-Hant-HK", SystemLanguage::ChineseTraditional},
        LocaleCase{"ChineseWithCharset", "zh.UTF-8", SystemLanguage::Chinese},
        LocaleCase{"CLocale", "C", SystemLanguage::Unknown},
        LocaleCase{"PosixLocale", "POSIX", SystemLanguage::Unknown},
        LocaleCase{"Empty", "", SystemLanguage::Unknown},
        LocaleCase{"UnknownCode", "xx_YY", SystemLanguage::Unknown},
        LocaleCase{"ThreeLetterCode", "eng", SystemLanguage::Unknown}),
    testsupport::ByName());

// Sets the four locale variables for one test and restores them afterwards.
class DeviceLanguageEnvironmentTest : public ::testing::Test {
protected:
    // Listed in the order in which Get is expected to consult them. _saved uses the same indexes.
    static constexpr std::array<const char*, 4> Names = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                         "LANG"};

    // Copies each value into a string, since the pointer from getenv may become invalid once
    // setenv changes the variable.
    void SetUp() override {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            const char* value = std::getenv(Names[i]);
            _saved[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            // A variable that was absent is removed again rather than set to an empty string.
            Set(Names[i], _saved[i] ? _saved[i]->c_str() : nullptr);
        }
        DeviceLanguage::ClearOverride();
    }
    // Null means unset, which is different from an empty value; the tests need both.
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Assigns all four variables on every call, so nothing from the machine or an earlier step can
    // decide the result.
    void SetLocale(const char* language, const char* all, const char* messages, const char* lang) {
        Set("LANGUAGE", language);
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }

    // An empty optional records that the variable did not exist.
    std::array<std::optional<std::string>, 4> _saved;
};

TEST_F(DeviceLanguageEnvironmentTest, FirstSetVariableWins) {
    // LANGUAGE may hold a colon-separated list; its first entry, id, decides.
    SetLocale("id:en", "ru_RU.UTF-8", "de_DE", "fr_FR");
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::Indonesian);
    // An empty LANGUAGE counts as not set, so LC_ALL is used next.
    SetLocale("", "ru_RU.UTF-8", "de_DE", "fr_FR");
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::Russian);
    SetLocale(nullptr, nullptr, "de_DE", "fr_FR");
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::German);
    SetLocale(nullptr, nullptr, nullptr, "fr_FR");
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::French);
    // With no variable left the answer is Unknown, not some default language.
    SetLocale(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::Unknown);
}

TEST_F(DeviceLanguageEnvironmentTest, OverrideWinsOverTheEnvironment) {
    SetLocale(nullptr, nullptr, nullptr, "en_US.UTF-8");
    DeviceLanguage::Override(SystemLanguage::Indonesian);
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::Indonesian);
    // Clearing reveals the environment again without setting it anew, so the override did not
    // alter it.
    DeviceLanguage::ClearOverride();
    EXPECT_EQ(DeviceLanguage::Get(), SystemLanguage::English);
}

// Pins the numeric values, so reordering the enum fails here. A number outside the enum, such as
// 99, is named Unknown instead of failing.
TEST(SystemLanguageTest, NamesFollowTheEngineNumbers) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Indonesian), 20);
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Afrikaans), "Afrikaans");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Indonesian), "Indonesian");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST(SystemLanguageTest, NamesLeadBackToTheirLanguages) {
    EXPECT_EQ(SystemLanguageNamed("English"), SystemLanguage::English);
    EXPECT_EQ(SystemLanguageNamed("ChineseTraditional"), SystemLanguage::ChineseTraditional);
    // Unknown is the one name checked here that does not lead back: it gives no value, as do text
    // in the wrong case and empty text.
    EXPECT_EQ(SystemLanguageNamed("Unknown"), std::nullopt);
    EXPECT_EQ(SystemLanguageNamed("english"), std::nullopt);
    EXPECT_EQ(SystemLanguageNamed(""), std::nullopt);
}

}  // namespace
}  // namespace engine
