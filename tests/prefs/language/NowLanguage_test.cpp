/*
 * Checks how NowLanguage chooses a language when it is made, how it stores and announces changes,
 * and which locale lists it accepts. Most tests build their own NowLanguage on their own
 * LocalizationService, since the choice happens in the constructor: the stored value and the
 * device language have to be set first. The constructor also selects the matching locale in the
 * service it was given. Stored values are checked through a fresh read of the preference file, and
 * the last group reads locale lists from files.
 */
#include "prefs/language/NowLanguage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Prefs.h"
#include "prefs/language/LocalizationService.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// Gives the message of the exception the action throws, or an empty string when it throws none, so
// callers can treat empty as accepted.
std::string ErrorOf(const auto& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// The second argument is the file name that errors about the list mention; nothing is read from it
// here.
LocalizationService ShippedLocales() {
    return LocalizationService({"English (en)", "Indonesian (id)"}, "locales.json");
}

// One start of the app. stored is empty when the key is absent, and may hold a number or a text,
// so a value of the wrong type can be tried too.
struct StartCase {
    const char* name;
    std::optional<engine::Prefs::Value> stored;
    SystemLanguage device;
    SystemLanguage expected;
    const char* expectedLocale;
};

// LanguageFixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class NowLanguageStartTest : public testing::LanguageFixture,
                             public ::testing::WithParamInterface<StartCase> {};

TEST_P(NowLanguageStartTest, ChoosesStoresAndSelectsTheLocale) {
    const StartCase& test = GetParam();
    engine::Prefs& prefs = engine::Prefs::Open(PrefsFile());
    if (test.stored) {
        // The value keeps its type on the way into the store: a text "20" is written as text, not
        // as the number 20.
        if (const int* number = std::get_if<int>(&*test.stored)) {
            prefs.SetInt(NowLanguage::LanguageKey, *number);
        } else {
            prefs.SetString(NowLanguage::LanguageKey, std::get<std::string>(*test.stored));
        }
    }
    engine::DeviceLanguage::Override(test.device);
    LocalizationService locales = ShippedLocales();

    // The constructor does all the work checked below. A fallback choice is written to the file
    // like any other, replacing the value that could not be used.
    NowLanguage language(locales);

    EXPECT_EQ(language.Language(), test.expected);
    EXPECT_EQ(StoredLanguage(), static_cast<int>(test.expected)) << "saved to the file";
    EXPECT_EQ(locales.SelectedLocale(), test.expectedLocale);
}

// With nothing stored, the device language decides if the app offers it, and English is used
// otherwise. Here 10 stands for English and 20 for Indonesian. The text "20" is not read as a
// number: it leads to English even on an Indonesian device.
INSTANTIATE_TEST_SUITE_P(
    StoredValueAndDevice, NowLanguageStartTest,
    ::testing::Values(
        StartCase{"NothingStoredIndonesianDevice", std::nullopt, SystemLanguage::Indonesian,
                  SystemLanguage::Indonesian, "Indonesian (id)"},
        StartCase{"NothingStoredGermanDevice", std::nullopt, SystemLanguage::German,
                  SystemLanguage::English, "English (en)"},
        StartCase{"NothingStoredEnglishDevice", std::nullopt, SystemLanguage::English,
                  SystemLanguage::English, "English (en)"},
        StartCase{"IndonesianStoredEnglishDevice", engine::Prefs::Value{20},
                  SystemLanguage::English, SystemLanguage::Indonesian, "Indonesian (id)"},
        StartCase{"EnglishStoredIndonesianDevice", engine::Prefs::Value{10},
                  SystemLanguage::Indonesian, SystemLanguage::English, "English (en)"},
        // A stored language the app does not offer falls back to English, not to the device.
        StartCase{"RussianStoredIndonesianDevice", engine::Prefs::Value{30},
                  SystemLanguage::Indonesian, SystemLanguage::English, "English (en)"},
        StartCase{"NotANumberStored", engine::Prefs::Value{std::string("20")},
                  SystemLanguage::Indonesian, SystemLanguage::English, "English (en)"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class NowLanguageTest : public testing::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        language.emplace(locales);
        // Subscribed after construction, so raised holds later changes and not the choice made at
        // the start.
        language->OnLanguageChange.Subscribe(
            [this](SystemLanguage value) { raised.push_back(value); });
    }

    // Declared before language, which works on this service, so it is destroyed after it.
    LocalizationService locales = ShippedLocales();
    // Made once the fixture's preference file is open.
    std::optional<NowLanguage> language;
    std::vector<SystemLanguage> raised;
};

// The inner handler reads the file while the event is being raised; 20 there means the new value
// was already written.
TEST_F(NowLanguageTest, ANewLanguageIsStoredThenAnnounced) {
    language->OnLanguageChange.Subscribe([this](SystemLanguage) {
        EXPECT_EQ(StoredLanguage(), 20) << "stored before the handlers run";
    });
    language->SetLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(language->Language(), SystemLanguage::Indonesian);
    EXPECT_EQ(raised, std::vector{SystemLanguage::Indonesian});
}

// Asks for the current language once by value and once by position, 0 being English. Neither
// counts as a change.
TEST_F(NowLanguageTest, TheCurrentLanguageAnnouncesNothing) {
    language->SetLanguage(SystemLanguage::English);
    language->SetLanguageAt(0);
    EXPECT_TRUE(raised.empty());
}

// Two languages make 0 and 1 the valid positions. -1 and 2 are ignored without an error, so the
// single event comes from position 1. PositionOf gives -1 for a language that is not offered.
TEST_F(NowLanguageTest, PositionsFollowThePossibleLanguages) {
    ASSERT_EQ(NowLanguage::PossibleLanguages().size(), 2u);
    EXPECT_EQ(NowLanguage::PossibleLanguages()[0], SystemLanguage::English);
    EXPECT_EQ(NowLanguage::PositionOf(SystemLanguage::Indonesian), 1);
    EXPECT_EQ(NowLanguage::PositionOf(SystemLanguage::Russian), -1);

    language->SetLanguageAt(1);
    language->SetLanguageAt(-1);
    language->SetLanguageAt(2);
    EXPECT_EQ(raised, std::vector{SystemLanguage::Indonesian});
}

struct LocaleListCase {
    const char* name;
    std::vector<std::string> locales;
    const char* expectedError;  // empty: accepted
};

class NowLanguageLocaleListTest : public testing::LanguageFixture,
                                  public ::testing::WithParamInterface<LocaleListCase> {};

TEST_P(NowLanguageLocaleListTest, AListThatDoesNotLineUpFailsAtStart) {
    // The accepted lists then have to select Indonesian, which is not the fallback.
    engine::DeviceLanguage::Override(SystemLanguage::Indonesian);
    LocalizationService locales(GetParam().locales, "build/locales.json");
    const std::string error = ErrorOf([&] { NowLanguage language(locales); });
    if (*GetParam().expectedError == '\0') {
        EXPECT_EQ(error, "");
        EXPECT_EQ(locales.SelectedLocale(), "Indonesian (id)");
    } else {
        EXPECT_NE(error.find("build/locales.json"), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().expectedError), std::string::npos) << error;
    }
}

// The part of a locale name before the first space must equal the language name, and each offered
// language needs exactly one match; further languages such as Russian do no harm. "Indonesian(id)"
// has no space, so it matches nothing and counts 0, while "English (en)" and "English (GB)" count
// 2. English is checked first, so the empty list is reported for it.
INSTANTIATE_TEST_SUITE_P(
    Lists, NowLanguageLocaleListTest,
    ::testing::Values(LocaleListCase{"OnePerLanguage", {"English (en)", "Indonesian (id)"}, ""},
                      LocaleListCase{"OtherOrderAndAnExtraLanguage",
                                     {"Russian (ru)", "Indonesian (id)", "English (en)"},
                                     ""},
                      LocaleListCase{"MissingLanguage",
                                     {"English (en)", "Russian (ru)"},
                                     "0 locales for Indonesian"},
                      LocaleListCase{"NameMatchesOnlyUpToTheFirstSpace",
                                     {"English (en)", "Indonesian(id)"},
                                     "0 locales for Indonesian"},
                      LocaleListCase{"TwoForOneLanguage",
                                     {"English (en)", "English (GB)", "Indonesian (id)"},
                                     "2 locales for English"},
                      LocaleListCase{"Empty", {}, "0 locales for English"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class LocalizationServiceFileTest : public testing::LanguageFixture {
protected:
    std::filesystem::path Write(const std::string& content) {
        const auto file = folder / "locales.json";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned. The folder is removed in TearDown.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
};

// The store is empty and the device language is English, so English is the choice expected from
// the shipped list.
TEST_F(LocalizationServiceFileTest, TheShippedListFitsThePossibleLanguages) {
    LocalizationService locales = LocalizationService::FromFile(
        std::filesystem::path(CATALOGUE_SOURCE_ASSETS_DIR) / "settings" / "locales.json");
    EXPECT_EQ(ErrorOf([&] { NowLanguage language(locales); }), "");
    EXPECT_EQ(locales.SelectedLocale(), "English (en)");
}

TEST_F(LocalizationServiceFileTest, ReadsTheListInOrder) {
    // The raw string needs the json delimiter, because the locale names end in a bracket followed
    // by a quote.
    const auto locales = LocalizationService::FromFile(
        Write(R"json({"locales": ["Indonesian (id)", "English (en)"]})json"));
    EXPECT_EQ(locales.AvailableLocales(),
              (std::vector<std::string>{"Indonesian (id)", "English (en)"}));
}

// In order: no file, JSON that breaks off, a list without the surrounding object, and a number as
// the second entry, which the message names by its index as locales[1].
TEST_F(LocalizationServiceFileTest, ABadFileIsNamedWithWhatIsWrong) {
    const struct {
        std::optional<std::string> content;  // none: no file
        const char* expected;
    } cases[] = {
        {std::nullopt, "cannot be read"},
        {"{\"locales\": [", "not valid JSON"},
        {"[\"English (en)\"]", "\"locales\" array"},
        {"{\"locales\": [\"English (en)\", 7]}", "locales[1]"},
    };
    for (const auto& test : cases) {
        // missing.json is never written; the other cases overwrite the same locales.json in turn.
        const auto file = test.content ? Write(*test.content) : folder / "missing.json";
        const std::string error = ErrorOf([&] { LocalizationService::FromFile(file); });
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(test.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace catalogue
