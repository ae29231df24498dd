/*
 * Exercises ObjectsList::Parse and ObjectsList::Read on JSON arrays of records. Two kinds of
 * failure are kept apart: an element that is valid JSON but no usable record is left out, counted
 * and given a reason, while text that is not one valid JSON array makes the parse throw
 * ObjectsListError. A table of cases drives the tests for each kind. The large lists then repeat
 * both checks on megabytes of text, where the result must be the same as if the text had been read
 * in one go.
 */
#include "data/ObjectsList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "data/ObjectsListError.h"
#include "tests/support/Files.h"

namespace catalogue {
namespace {

// The second record spells its member names in other cases, carries a nested member the list does
// not know and gives null for ImageKeys, which reads as no pictures. The text is also cut after
// 120 bytes for the Truncated case below, which ends it inside the first record.
const char* const TwoRecords = R"([
  {"AddonNameFileKey": "names/a.json", "PreviewImageKey": "pictures/a/preview.jpg",
   "DescriptionKey": "descriptions/a.json", "ImageKeys": ["pictures/a/1.jpg", "pictures/a/2.jpg"],
   "AddonKey": "addons/a.mcaddon"},
  {"addonnamefilekey": "names/b.json", "PREVIEWIMAGEKEY": "b.png", "descriptionKey": "b.json",
   "AddonKey": "b.mcpack", "Comment": {"nested": [1, 2, 3]}, "ImageKeys": null}
])";

TEST(ObjectsListTest, ReadsMembersWhateverTheirCaseAndIgnoresUnknownOnes) {
    const ObjectsList list = ObjectsList::Parse(TwoRecords);
    ASSERT_EQ(list.Records.size(), 2u);
    EXPECT_EQ(list.SkippedCount, 0u);
    const AddonPageDataKeys& a = list.Records[0];
    // The values stand in the order name file, preview, description, pictures, addon file.
    EXPECT_EQ(a, (AddonPageDataKeys{"names/a.json",
                                    "pictures/a/preview.jpg",
                                    "descriptions/a.json",
                                    {"pictures/a/1.jpg", "pictures/a/2.jpg"},
                                    "addons/a.mcaddon"}));
    EXPECT_EQ(a.ImageKeysCount(), 2u);
    EXPECT_EQ(a.ImageKey(1), "pictures/a/2.jpg");
    EXPECT_EQ(list.Records[1],
              (AddonPageDataKeys{"names/b.json", "b.png", "b.json", {}, "b.mcpack"}));
}

// Category and LastModified are plain text and skip the checks made on keys: "../not a key" is
// kept as a category, though a key with such a parent part gets its record refused. A member that
// is null or absent reads as an empty string.
TEST(ObjectsListTest, ReadsTheOptionalCategoryAndTimeWhichAreNoKeys) {
    const ObjectsList list = ObjectsList::Parse(R"([
      {"AddonNameFileKey": "n", "PreviewImageKey": "p", "DescriptionKey": "d", "AddonKey": "a",
       "ImageKeys": ["i"], "category": "Shader", "LastModified": "Thu, 02 May 2024 08:00:00 GMT"},
      {"AddonNameFileKey": "n", "PreviewImageKey": "p", "DescriptionKey": "d", "AddonKey": "b",
       "Category": null},
      {"AddonNameFileKey": "n", "PreviewImageKey": "p", "DescriptionKey": "d", "AddonKey": "c",
       "Category": "../not a key"}])");
    ASSERT_EQ(list.Records.size(), 3u);
    EXPECT_EQ(list.Records[0].Category(), "Shader");
    // The category and the time must not be counted among the pictures, so the count stays at one.
    EXPECT_EQ(list.Records[0].ImageKeysCount(), 1u);
    EXPECT_EQ(list.Records[0].ImageKey(0), "i");
    EXPECT_EQ(list.Records[0].LastModified(), "Thu, 02 May 2024 08:00:00 GMT");
    EXPECT_EQ(list.Records[1].LastModified(), "");
    EXPECT_EQ(list.Records[1].Category(), "");
    EXPECT_EQ(list.Records[2].Category(), "../not a key");
}

TEST(ObjectsListTest, TakesKeysWithEscapesAndParsesInPlaceOrFromACopy) {
    std::string text =
        R"([{"AddonNameFileKey": "names/\u00e9t\u00e9.json", "Preview\u0049mageKey": "p",
                             "DescriptionKey": "d\/e", "AddonKey": "a \"b\""}])";
    const AddonPageDataKeys expected{"names/été.json", "p", "d/e", {}, "a \"b\""};
    // Asks for a buffer without spare room, so that Parse has to work from a copy. The reserve
    // further down gives at least Padding bytes behind the text, which allows parsing in place;
    // both ways must give the same record.
    text.shrink_to_fit();
    EXPECT_EQ(ObjectsList::Parse(text).Records.at(0), expected);
    text.reserve(text.size() + ObjectsList::Padding);
    EXPECT_EQ(ObjectsList::Parse(text).Records.at(0), expected);
}

TEST(ObjectsListTest, ReadsWhatTheAddonFileMustBeWhenGiven) {
    // Upper-case digits go in and Sha256::Hex gives lower-case ones back, so the digest is
    // compared by value and not by spelling.
    const std::string digest(64, 'A');
    const ObjectsList list = ObjectsList::Parse(
        R"([{"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a",
             "sha256":")" +
        digest + R"(","SIZE":1073741824},
            {"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"b",
             "Sha256":null,"Size":null}])");
    ASSERT_EQ(list.Records.size(), 2u);
    const ExpectedContent& given = list.Records[0].AddonContent();
    // 1073741824 in the text is 2 to the power of 30, a size of 1 GiB.
    EXPECT_EQ(given.size, std::uint64_t{1} << 30);
    ASSERT_TRUE(given.sha256);
    EXPECT_EQ(Sha256::Hex(*given.sha256), std::string(64, 'a'));
    // A null digest and size count as not given, just like the members missing from TwoRecords on
    // the next line.
    EXPECT_FALSE(list.Records[1].AddonContent().IsKnown());
    EXPECT_FALSE(ObjectsList::Parse(TwoRecords).Records[0].AddonContent().IsKnown());
}

TEST(ObjectsListTest, AllowsAByteOrderMarkAndAnEmptyList) {
    // A single mark in front is skipped. An empty array is a valid list without records, unlike an
    // empty text, which is refused as damaged.
    EXPECT_EQ(ObjectsList::Parse(std::string("\xEF\xBB\xBF") + TwoRecords).Records.size(), 2u);
    EXPECT_TRUE(ObjectsList::Parse("[]").Records.empty());
}

// One element that must be left out. `name` becomes part of the test's name, `record` is the JSON
// of the element, and `reason` is the text that must directly follow "record 1: " in the message.
struct SkippedCase {
    const char* name;
    const char* record;
    const char* reason;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const SkippedCase& c, std::ostream* out) {
    *out << c.name;
}

class ObjectsListSkips : public ::testing::TestWithParam<SkippedCase> {};

TEST_P(ObjectsListSkips, LeavesTheRecordOutWithItsReasonAndKeepsTheOthers) {
    const std::string good =
        R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a"})";
    // The bad element comes second and records are counted from 0, hence "record 1: " below. The
    // good one in front shows that a refusal does not cost its neighbours.
    const ObjectsList list = ObjectsList::Parse("[" + good + "," + GetParam().record + "]");
    EXPECT_EQ(list.Records.size(), 1u);
    EXPECT_EQ(list.SkippedCount, 1u);
    ASSERT_EQ(list.SkippedReasons.size(), 1u);
    EXPECT_NE(list.SkippedReasons[0].find(std::string("record 1: ") + GetParam().reason),
              std::string::npos)
        << list.SkippedReasons[0];
}

const SkippedCase SkippedCases[] = {
    {"NotAnObject", R"("names/x.json")", "not an object"},
    {"MissingName", R"({"PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a"})",
     "no AddonNameFileKey"},
    {"EmptyAddonKey",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":""})",
     "no AddonKey"},
    {"NumberKey",
     R"({"AddonNameFileKey":5,"PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a"})",
     "member AddonNameFileKey is not a string"},
    {"ImageKeysNotArray",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","ImageKeys":"x"})",
     "member ImageKeys is not an array"},
    {"ImageKeyNotString",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","ImageKeys":[1]})",
     "an entry of ImageKeys is not a string"},
    {"ParentPart",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"../../x"})",
     R"(key "../../x" of AddonKey refused)"},
    {"AbsoluteImage",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","ImageKeys":["/etc/x"]})",
     R"(key "/etc/x" of ImageKeys refused: absolute)"},
    {"CategoryNotString",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","Category":1})",
     "member Category is not a string"},
    {"CategoryTooLong",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","Category":")"
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"}",
     "member Category is longer than 64 bytes"},
    {"NulInKey",
     R"({"AddonNameFileKey":"n\u0000x","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a"})",
     R"(key "n\x00x" of AddonNameFileKey refused: contains a control character)"},
    {"ShortDigest",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","Sha256":"abc"})",
     "member Sha256 is not 64 hex digits"},
    {"NegativeSize",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","Size":-1})",
     "member Size is not a whole number of bytes"},
    {"SizeAsText",
     R"({"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","Size":"5"})",
     "member Size is not a whole number of bytes"},
};

// Names the tests after the rows, as in
// Table/ObjectsListSkips.LeavesTheRecordOutWithItsReasonAndKeepsTheOthers/ParentPart. GoogleTest
// wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ObjectsListSkips, ::testing::ValuesIn(SkippedCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Fifty empty objects are all refused, and the count goes on after the list of reasons is full.
// This holds as long as MaxReasonsKept is no more than 50; the large lists below need it to be at
// least 13.
TEST(ObjectsListTest, KeepsTheFirstReasonsAndCountsEveryRecordLeftOut) {
    std::string text = "[";
    for (int i = 0; i < 50; ++i) {
        text += std::string(i == 0 ? "" : ",") + "{}";
    }
    const ObjectsList list = ObjectsList::Parse(text + "]");
    EXPECT_EQ(list.SkippedCount, 50u);
    EXPECT_EQ(list.SkippedReasons.size(), ObjectsList::MaxReasonsKept);
}

TEST(ObjectsListTest, LeavesOutARecordWithTooManyPictures) {
    std::string images;
    // The <= makes one picture more than MaxImageKeys. The whole record is then left out; its list
    // of pictures is not cut to fit.
    for (std::size_t i = 0; i <= ObjectsList::MaxImageKeys; ++i) {
        images += std::string(i == 0 ? "" : ",") + "\"p" + std::to_string(i) + "\"";
    }
    const ObjectsList list = ObjectsList::Parse(
        R"([{"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","ImageKeys":[)" +
        images + "]}]");
    EXPECT_TRUE(list.Records.empty());
    EXPECT_EQ(list.SkippedCount, 1u);
}

// Damaged lists of every kind end in ObjectsListError, never in a crash or a partial list.
struct DamagedCase {
    const char* name;
    // A std::string, so that rows can build their text, such as 5000 open brackets or 64 NUL
    // bytes.
    std::string text;
};

// Prints the name alone, as the text may be thousands of bytes long or hold unprintable ones.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

class ObjectsListDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ObjectsListDamaged, IsRefusedWithAMessage) {
    try {
        ObjectsList::Parse(GetParam().text);
        // Reached when Parse returns at all. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure too.
        FAIL() << "parsed";
    } catch (const ObjectsListError& error) {
        // Asks for more than ten characters, so an empty or one-word message does not pass.
        EXPECT_GT(std::string(error.what()).size(), 10u);
    }
}

// A record that is merely unusable would be skipped, so these rows have to be broken as JSON, as
// text or in their outer shape. WrongTypeHidingABrokenValue shows the difference: an array given
// as a key costs one record, but the double comma inside it costs the list. UnusedNestingTooDeep
// is well formed and refused for its 300 levels alone, while the 100 levels in the next test pass,
// so the limit lies between. RawControlCharacterInAKey is split in two literals because \x01b
// would be read as one escape.
const DamagedCase DamagedCases[] = {
    {"EmptyFile", ""},
    {"OnlyByteOrderMark", "\xEF\xBB\xBF"},
    {"Whitespace", " \n\t "},
    {"Truncated", std::string(TwoRecords).substr(0, 120)},
    {"UnclosedArray", "[{}"},
    {"TrailingComma", R"([{"AddonKey":"a"},])"},
    {"TwoDocuments", "[] []"},
    {"Object", R"({"AddonKey":"a"})"},
    {"Null", "null"},
    {"Number", "42"},
    {"String", R"("objectsList")"},
    {"Garbage", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"},
    {"NulBytes", std::string(64, '\0')},
    {"InvalidUtf8InString", "[\"\xC3\x28\"]"},
    {"LoneSurrogateInAKey", R"([{"AddonKey": "\uD800"}])"},
    {"BadEscapeInAKey", R"([{"AddonKey": "\q"}])"},
    {"UnclosedDeepNesting", std::string(5000, '[')},
    {"SecondByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF[]"},
    {"ByteOrderMarkOfUtf16", "\xFF\xFE[\0]\0"},
    // Invalid JSON inside an element damages the list, in what the list does not use too.
    {"LoneSurrogateInAnElementThatIsNoObject", R"([{"AddonKey":"a"}, "\uD800"])"},
    {"BadEscapeInAnUnusedMember", R"([{"AddonKey":"a", "Note": "\q"}])"},
    {"BrokenLiteralAsAnElement", R"([tru, {"AddonKey":"a"}])"},
    {"BrokenNullAsAKey", R"([{"AddonKey": nul}])"},
    {"BrokenNumberInAnUnusedMember", R"([{"AddonKey":"a", "Note": 01}])"},
    {"MissingCommaInAnUnusedArray", R"([{"AddonKey":"a", "Note": [1 2]}])"},
    {"MissingColonInAnUnusedObject", R"([{"AddonKey":"a", "Note": {"x" 1}}])"},
    {"WrongTypeHidingABrokenValue", R"([{"AddonKey": [1,,2]}])"},
    {"RawControlCharacterInAKey",
     "[{\"AddonKey\": \"a\x01"
     "b\"}]"},
    {"UnusedNestingTooDeep",
     "[{\"AddonKey\":\"a\", \"Note\": " + std::string(300, '[') + std::string(300, ']') + "}]"},
};

INSTANTIATE_TEST_SUITE_P(Table, ObjectsListDamaged, ::testing::ValuesIn(DamagedCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// What the list does not use may hold odd but valid JSON: its record is left out (no object) or
// kept, and nothing else is harmed.
TEST(ObjectsListTest, OddRecordsThatAreNoObjectsAreLeftOut) {
    // Each value is used twice: as an element of its own, which is left out, and as the unused
    // Note of a good record, which is kept. 1e999999 is too large for a double yet valid JSON, so
    // it must not damage the list. The object among them is left out for its missing keys.
    for (const std::string& record :
         {std::string(R"("\u00e9")"), std::string("1e999999"), std::string("-0.5E+3"),
          std::string(R"({"x": [1, {"y": null}, true, "\u00e9"]})"),
          std::string(100, '[') + std::string(100, ']')}) {
        const ObjectsList list = ObjectsList::Parse(
            "[" + record +
            R"(, {"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":"a","Note":)" +
            record + "}]");
        EXPECT_EQ(list.Records.size(), 1u) << record.substr(0, 20);
        EXPECT_EQ(list.SkippedCount, 1u);
    }
}

// Lists of some megabytes are parsed in runs on threads of their own; what they give must not
// depend on where the runs are cut. Every 997th record here is refused, and each record carries
// `note` in a member the list does not use.
std::string LargeList(const std::string& note, std::size_t records) {
    std::string text = "[";
    for (std::size_t i = 0; i < records; ++i) {
        const std::string id = std::to_string(i);
        // Every record but the first brings its comma along. Records 5, 1002, 1999 and so on get
        // an AddonKey that begins with "../", which is refused as a parent part.
        text += std::string(i == 0 ? "" : ",\n") + R"({"AddonNameFileKey": "names/)" + id +
                R"(.json", "PreviewImageKey": "p/)" + id + R"(.png", "DescriptionKey": "d/)" + id +
                R"(.json", "ImageKeys": ["i/)" + id + R"(/1.png", "i/)" + id +
                R"(/2.png"], "AddonKey": ")" + (i % 997 == 5 ? "../" : "a/") + id +
                R"(.mcaddon", "Note": )" + note + "}";
    }
    return text + "]";
}

// To pass the 2 MiB asked for below, 12000 records must average about 175 bytes. A smaller number
// could leave the parser with a single run and the cuts untested.
constexpr std::size_t LargeListRecords = 12000;

struct NoteCase {
    const char* name;
    // Spliced in as it stands as the value of Note, so it has to be valid JSON by itself. In
    // AfterEscapes one, three or five backslashes stand before the inner quotes; an odd number
    // escapes the quote, so the braces behind it are still inside the string.
    const char* note;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.name;
}

class ObjectsListLarge : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ObjectsListLarge, KeepsEveryRecordInOrderWithTheReasonsOfThoseLeftOut) {
    const std::string text = LargeList(GetParam().note, LargeListRecords);
    // Large enough for two runs at least.
    ASSERT_GT(text.size(), std::size_t{2} << 20);
    const ObjectsList list = ObjectsList::Parse(text);
    // Rounds up the number of indices 5, 1002, 1999 and so on below 12000: (12000 - 5 + 996) / 997
    // = 13, the last being 11969.
    const std::size_t refused = (LargeListRecords - 5 + 996) / 997;
    ASSERT_EQ(list.Records.size(), LargeListRecords - refused);
    EXPECT_EQ(list.SkippedCount, refused);
    ASSERT_EQ(list.SkippedReasons.size(), refused);
    for (std::size_t i = 0; i < refused; ++i) {
        // Searching backwards from position 0 matches at the very start or not at all. The number
        // must be the index in the whole list, also for a record that lies in a later run.
        EXPECT_EQ(list.SkippedReasons[i].rfind("record " + std::to_string(i * 997 + 5) + ": ", 0),
                  0u)
            << list.SkippedReasons[i];
    }
    // `next` walks the records kept while `i` walks those written, so the two drift apart by one
    // at each refused record.
    std::size_t next = 0;
    for (std::size_t i = 0; i < LargeListRecords; ++i) {
        if (i % 997 == 5) {
            continue;
        }
        const std::string id = std::to_string(i);
        // Stops at the first mismatch, since one lost record would shift the thousands behind it.
        ASSERT_EQ(list.Records[next++],
                  (AddonPageDataKeys{"names/" + id + ".json",
                                     "p/" + id + ".png",
                                     "d/" + id + ".json",
                                     {"i/" + id + "/1.png", "i/" + id + "/2.png"},
                                     "a/" + id + ".mcaddon"}));
    }
}

// Notes full of commas between braces inside strings and nested values, so that a cut most likely
// lands in one of them.
const NoteCase NoteCases[] = {
    {"Plain", "null"},
    {"InStrings", R"(["}, {", "}, {", "}, {", "}, {", "}, {", "}, {", "}, {", "}, {", "}, {"])"},
    {"AfterEscapes", R"(["\"}, {\"", "\\\"}, {\\\"", "\\\\\"}, {\\\"", "\"}, {\""])"},
    {"InNestedArrays", R"([{"a": "}"}, {}, [{}, {}, {}], {}, {}, {}, {}, {}, {}, {}, {}])"},
};

INSTANTIATE_TEST_SUITE_P(Notes, ObjectsListLarge, ::testing::ValuesIn(NoteCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ObjectsListTest, RefusesALargeListDamagedAnywhere) {
    const std::string list = LargeList("0", LargeListRecords);
    // With "0" as the note, the text has no braces but those around records. The next one after
    // the half is therefore the start of a record, and what is inserted there falls between two of
    // them.
    const std::size_t middle = list.find("{", list.size() / 2);
    // In turn: a second document, a missing end, a list closed halfway, a missing colon, a string
    // left open and invalid UTF-8 between records. Damage in one place must refuse the whole list,
    // however many runs were sound.
    for (const std::string& damaged :
         {list + " []", list.substr(0, list.size() - 1),
          list.substr(0, middle) + "], " + list.substr(middle),
          list.substr(0, middle) + R"({"AddonKey" "x"}, )" + list.substr(middle),
          list.substr(0, middle) + R"({"AddonKey": "x}, )" + list.substr(middle),
          list.substr(0, middle) + "\xC3\x28" + list.substr(middle)}) {
        EXPECT_THROW(ObjectsList::Parse(damaged), ObjectsListError)
            << damaged.substr(middle - 20, 60);
    }
}

TEST(ObjectsListTest, ReadNamesTheFileAndRefusesOneAboveTheLimit) {
    // The process id keeps test programs that run side by side out of each other's folder. Nothing
    // here creates the folder, so WriteFile has to.
    const auto folder =
        std::filesystem::temp_directory_path() / ("objects-list-" + std::to_string(::getpid()));
    testfiles::WriteFile(folder / "objectsList.txt", TwoRecords);
    EXPECT_EQ(ObjectsList::Read(folder / "objectsList.txt", 1 << 20).Records.size(), 2u);
    // Three ways to fail: a file longer than the limit of 100 bytes, a file that does not exist,
    // and a folder in place of a file. Each message has to name the path.
    for (const auto& [file, limit] : {std::pair{folder / "objectsList.txt", std::uint64_t{100}},
                                      std::pair{folder / "missing.txt", std::uint64_t{1} << 20},
                                      std::pair{folder, std::uint64_t{1} << 20}}) {
        try {
            ObjectsList::Read(file, limit);
            // Does not leave the test, unlike FAIL, so the other cases still run and the folder is
            // removed at the end.
            ADD_FAILURE() << file;
        } catch (const ObjectsListError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace catalogue
