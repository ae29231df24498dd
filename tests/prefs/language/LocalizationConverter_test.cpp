/*
 * Checks the conversion of a list of language and text pairs into texts by language, with bold
 * tags on request, and the error for a repeated language.
 */
#include "prefs/language/LocalizationConverter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace catalogue {
namespace {

using engine::SystemLanguage;

// The input has Indonesian first and the expected value English first, so the order of the list
// does not matter. Bold wraps each text in its own pair of tags, and an empty list gives an empty
// result.
TEST(LocalizationConverterTest, MapsEachLanguageToItsTextOptionallyBold) {
    const std::vector<LocalizedString> texts = {{SystemLanguage::Indonesian, "Halo"},
                                                {SystemLanguage::English, "Hello"}};
    EXPECT_EQ(
        LocalizationConverter::Convert(texts, Emphasis::Plain),
        (LocalizedTexts{{SystemLanguage::English, "Hello"}, {SystemLanguage::Indonesian, "Halo"}}));
    EXPECT_EQ(LocalizationConverter::Convert(texts, Emphasis::Bold),
              (LocalizedTexts{{SystemLanguage::English, "<b>Hello</b>"},
                              {SystemLanguage::Indonesian, "<b>Halo</b>"}}));
    EXPECT_TRUE(LocalizationConverter::Convert({}, Emphasis::Bold).empty());
}

// The two English entries have a Russian one between them, so comparing neighbours would not find
// the repeat. The message has to name the language.
TEST(LocalizationConverterTest, ALanguageListedTwiceIsAnError) {
    try {
        LocalizationConverter::Convert({{SystemLanguage::English, "a"},
                                        {SystemLanguage::Russian, "б"},
                                        {SystemLanguage::English, "c"}},
                                       Emphasis::Plain);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("English twice"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace catalogue
