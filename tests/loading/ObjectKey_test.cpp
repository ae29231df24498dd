#include "loading/ObjectKey.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct RefusedKey {
    const char* name;
    std::string key;
};

void PrintTo(const RefusedKey& c, std::ostream* out) {
    *out << c.name;
}

class ObjectKeyRefused : public ::testing::TestWithParam<RefusedKey> {};

TEST_P(ObjectKeyRefused, HasAProblem) {
    EXPECT_TRUE(ObjectKey::Problem(GetParam().key).has_value()) << GetParam().key;
}

const RefusedKey RefusedKeys[] = {
    {"Empty", ""},
    {"Absolute", "/etc/passwd"},
    {"ParentPart", "../outside.txt"},
    {"ParentPartInside", "a/../../outside.txt"},
    {"ParentPartAtEnd", "a/.."},
    {"DotPart", "a/./b.png"},
    {"OnlyDot", "."},
    {"Backslash", "a\\b.png"},
    {"BackslashParent", "..\\outside.txt"},
    {"Nul", std::string("a\0b.png", 7)},
    {"Newline", "a\nb.png"},
    {"Delete", "a\x7F.png"},
    {"C1Control",
     "a\xC2\x85"
     "b.png"},
    {"C1ControlInALongKey",
     "pictures/sky-castle/\xC2\x9B"
     "31m/1.png"},
    {"RightToLeftOverride", "invoice-\xE2\x80\xAEgnp.exe"},
    {"RightToLeftMark", "a\xE2\x80\x8F.png"},
    {"LeftToRightIsolate", "pictures/\xE2\x81\xA6x.png"},
    {"ArabicLetterMark", "a\xD8\x9C.png"},
    {"EmptyPart", "a//b.png"},
    {"TrailingSlash", "a/"},
    {"PartTooLong", std::string(256, 'p')},
    {"KeyTooLong",
     [] {
         std::string key;
         while (key.size() <= ObjectKey::MaxKeyBytes) {
             key += "folder/";
         }
         return key + "x";
     }()},
};

INSTANTIATE_TEST_SUITE_P(Table, ObjectKeyRefused, ::testing::ValuesIn(RefusedKeys),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ObjectKeyTest, TakesPlainKeysWithFoldersDotsAndTheLongestPart) {
    for (const std::string& key : std::vector<std::string>{
             "objectsList.txt", "pictures/sky castle/1.jpg", "a/b/c.d.png", ".hidden", "a..b",
             "..x", std::string(255, 'p'), "名前/写真.png", "caf\xC3\xA9/\xC2\xA0.png",
             "\xE2\x80\x94"
             "dash/\xE2\x80\xAF"
             "narrow.png",
             "عربي/صورة.png"}) {
        EXPECT_EQ(ObjectKey::Problem(key), std::nullopt) << key;
    }
}

TEST(ObjectKeyTest, UrlPathEncodesEverythingButUnreservedAndSlash) {
    EXPECT_EQ(ObjectKey::UrlPath("pictures/sky-castle/1_a.~jpg"), "pictures/sky-castle/1_a.~jpg");
    EXPECT_EQ(ObjectKey::UrlPath("a b?c#d%e+f&g"), "a%20b%3Fc%23d%25e%2Bf%26g");
    EXPECT_EQ(ObjectKey::UrlPath("é"), "%C3%A9");
}

TEST(ObjectKeyTest, QuotedEscapesControlsAndCutsLongKeys) {
    EXPECT_EQ(ObjectKey::Quoted(std::string("a\0b", 3)), "\"a\\x00b\"");
    EXPECT_EQ(ObjectKey::Quoted("a\xC2\x85"
                                "b\xE2\x80\xAE"
                                "c\xC3\xA9"),
              "\"a\\u0085b\\u202Ec\xC3\xA9\"");
    const std::string quoted = ObjectKey::Quoted(std::string(500, 'k'));
    EXPECT_LT(quoted.size(), 100u);
    EXPECT_NE(quoted.find("…"), std::string::npos);
}

}  // namespace
