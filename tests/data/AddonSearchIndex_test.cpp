#include "data/AddonSearchIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SearchText.h"

namespace catalogue {
namespace {

// Names in English and Indonesian, as a record holds them.
const std::vector<AddonSearchIndex::Entry> Catalogue{
    {0, {"Sky Castle", "Kastil Langit"}},  {1, {"Crème Brûlée Café", "Kafe Crème Brûlée"}},
    {2, {"Modern House", "Rumah Modern"}}, {3, {"Dragon's Lair", "Sarang Naga"}},
    {4, {"Señor Jaguar", "Jaguar Señor"}},
};

struct Case {
    const char* query;
    std::vector<int> records;
};

TEST(AddonSearchIndexTest, MatchesWordPrefixesWithoutCaseOrAccentsInEitherLanguage) {
    const AddonSearchIndex index(Catalogue);
    const std::vector<Case> cases{
        {"sky", {0}},            // English word
        {"SKY", {0}},            // letter case
        {"langit", {0}},         // Indonesian word
        {"kas", {0}},            // a prefix
        {"astle", {}},           // inside a word is no match
        {"cafe", {1}},           // accent in the name, none typed
        {"CAFÉ", {1}},           // accent typed, upper case
        {"cre\xCC\x80me", {1}},  // accent as a combining mark
        {"senor", {4}},          // ñ
        {"modern", {2}},         // in both languages, once
        {"rumah mod", {2}},      // every word must begin a word
        {"rumah naga", {}},      // words of two records
        {"dragon s", {3}},       // the apostrophe separates
        {"m", {2}},              // one letter
        {"  ,. ", {}},           // no words
        {"zebra", {}},           // no match
        {"a", {}},               // no word starts with "a"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(index.Match(c.query), c.records) << c.query;
    }
}

TEST(AddonSearchIndexTest, RecordsAddedLaterAreFoundInListOrder) {
    AddonSearchIndex index;
    index.Add(7, {"Jungle Temple", "Kuil Hutan"});
    index.Add(2, {"Jungle Run", "Lari Hutan"});
    index.Add(2, {"Replaced", "Diganti"});  // the first names stay
    EXPECT_EQ(index.Match("hutan"), (std::vector<int>{2, 7}));
    EXPECT_TRUE(index.Match("replaced").empty());
    EXPECT_TRUE(index.Contains(7));
    EXPECT_FALSE(index.Contains(3));
    EXPECT_EQ(index.RecordCount(), 2u);
    // Past the unsorted tail's limit the words are merged and still found.
    for (int i = 10; i < 5000; ++i) {
        index.Add(i, {"Pack " + std::to_string(i)});
    }
    EXPECT_EQ(index.Match("pack 4999"), (std::vector<int>{4999}));
    EXPECT_EQ(index.Match("jungle").size(), 2u);
}

TEST(AddonSearchIndexTest, ReplacedNamesMatchAndTheOldOnesNoLonger) {
    AddonSearchIndex index(Catalogue);
    index.Add(9, {"Jungle Run"});
    index.Replace(0, {"Cloud Fortress", "Benteng Awan"});  // known when built
    index.Replace(9, {"Desert Run"});                      // added later
    index.Replace(11, {"Ice Palace"});                     // not known yet: added
    EXPECT_TRUE(index.Match("sky").empty());
    EXPECT_TRUE(index.Match("jungle").empty());
    EXPECT_EQ(index.Match("benteng"), std::vector<int>{0});
    EXPECT_EQ(index.Match("run"), std::vector<int>{9});
    EXPECT_EQ(index.Match("ice"), std::vector<int>{11});
    EXPECT_EQ(index.Match("modern"), std::vector<int>{2});
    EXPECT_EQ(index.RecordCount(), Catalogue.size() + 2);
}

TEST(SearchTextTest, MalformedBytesSeparateWords) {
    EXPECT_EQ(SearchText::Words("ab\xFF"
                                "cd\xC3"),
              (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(SearchText::Words("Æther ß"), (std::vector<std::string>{"aether", "ss"}));
}

}  // namespace
}  // namespace catalogue
