/*
 * Checks how LocalizedTextsUtility splits a plain text into blocks by language and each block into
 * parts. A block starts with a language code; two empty lines end the code and each part, and a
 * line of hyphens after an empty line starts the next block.
 */
#include "data/LocalizedTextsUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace catalogue {
namespace {

using engine::SystemLanguage;
using Texts = std::map<SystemLanguage, std::vector<std::string>>;

std::string ErrorOf(const std::string& text) {
    // A text that is accepted by mistake yields "no error", which fails the comparison with the
    // expected message.
    try {
        LocalizedTextsUtility::GetByLanguage(text);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

TEST(LocalizedTextsUtilityTest, ReadsWellFormedDocuments) {
    // Carriage returns are dropped, and a single line end after the last part stays. The bytes C4
    // B1 are the dotless i that a Turkish locale makes of a capital I, so "ID" may arrive in that
    // form. Those literals are split because a hex escape would otherwise take the following d as
    // another digit.
    const struct {
        const char* name;
        std::string text;
        Texts expected;
    } cases[] = {
        {"blank part left out", "EN\n\n\nA text\n\n\n   ", {{SystemLanguage::English, {"A text"}}}},
        {"blocks and parts",
         "en\n\n\nFirst\n\n\n\nSecond\n\n-----\nru\r\n\r\n\r\nПервый\r\n",
         {{SystemLanguage::English, {"First", "Second"}}, {SystemLanguage::Russian, {"Первый\n"}}}},
        {"one empty line is inside a part",
         "de\n\n\nZeile\n\nNoch eine",
         {{SystemLanguage::German, {"Zeile\n\nNoch eine"}}}},
        {"hyphens after one line end are text",
         "fr\n\n\nun\n---\ndeux",
         {{SystemLanguage::French, {"un\n---\ndeux"}}}},
        {"code only", "pl", {{SystemLanguage::Polish, {}}}},
        {"dotless i of a Turkish locale",
         "\xC4\xB1"
         "d\n\n\nHalo\n\n---\n\xC4\xB1"
         "t\n\n\nCiao",
         {{SystemLanguage::Indonesian, {"Halo"}}, {SystemLanguage::Italian, {"Ciao"}}}},
        {"upper-case codes",
         "ID\n\n\nHalo\n\n---\nPT\n\n\nOlá\n\n---\nEs\n\n\nHola",
         {{SystemLanguage::Indonesian, {"Halo"}},
          {SystemLanguage::Portuguese, {"Olá"}},
          {SystemLanguage::Spanish, {"Hola"}}}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(LocalizedTextsUtility::GetByLanguage(test.text), test.expected) << test.name;
    }
}

TEST(LocalizedTextsUtilityTest, RefusesMalformedDocuments) {
    // The Russian message means "Unknown language" and ends with the lower-cased code, which is
    // empty here.
    EXPECT_EQ(ErrorOf(""), "Неизвестный язык ");
    EXPECT_EQ(ErrorOf("XX\n\n\ntext"), "Неизвестный язык xx");
    EXPECT_EQ(ErrorOf("en text\n\n\nmore"), "Неизвестный язык en text");
    EXPECT_EQ(ErrorOf("en\n\n\na\n\n---\n\n\n\nb"), "Неизвестный язык ") << "block without code";
    EXPECT_NE(ErrorOf("en\n\n\na\n\n---\nEN\n\n\nb").find("English twice"), std::string::npos);
}

}  // namespace
}  // namespace catalogue
