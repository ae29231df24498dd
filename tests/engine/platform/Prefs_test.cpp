/*
 * Checks the store that keeps int, float and string settings in one JSON file. The tests change
 * values through the setters, save, and often open a second Prefs on the same file to see what
 * reached the disk. Others put a damaged, oversized or unreadable file in place first; it is met
 * when the Prefs is constructed, and the outcome shows in the log, in the folder's contents and in
 * whether saving is still allowed. The fixture collects logged errors so that tests can check that
 * a failure is reported and names the file.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns the bytes unchanged, so files can be compared exactly. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        _folder = mkdtemp(pattern.data());
        _file = _folder / "prefs.json";
        // Registered before any test creates a Prefs, because the constructor itself may log. The
        // callback captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        _listener = Log::AddListener([this](LogLevel level, const std::string& message) {
            if (level >= LogLevel::Error) {
                _errors.push_back(message);
            }
        });
    }
    void TearDown() override {
        Log::RemoveListener(_listener);
        fs::remove_all(_folder);
    }

    // The order of the names is unspecified, which does not matter to callers that expect a single
    // entry.
    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            entries.push_back(entry.path().filename());
        }
        return entries;
    }

    fs::path _folder;
    fs::path _file;
    std::vector<std::string> _errors;
    int _listener = 0;
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
    {
        // The scope ends this object before the file is opened again, so the values checked below
        // can only have come from the disk.
        Prefs prefs(_file);
        prefs.SetInt("Language", 20);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("IsAdmobNpa", "1");
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
        ASSERT_TRUE(prefs.Save());
    }
    Prefs reloaded(_file);
    EXPECT_EQ(reloaded.GetInt("Language"), 20);
    // 0.25 has an exact binary form, so it can be compared without a tolerance after passing
    // through the text of the file.
    EXPECT_EQ(reloaded.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(reloaded.GetString("IsAdmobNpa"), "1");
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    EXPECT_EQ(reloaded.GetInt("Missing", -3), -3);
    EXPECT_TRUE(_errors.empty());
}

TEST_F(PrefsTest, ReadingAsAnotherTypeGivesTheDefault) {
    Prefs prefs(_file);
    prefs.SetString("text", "5");
    prefs.SetInt("number", 5);
    prefs.SetFloat("real", 1.5f);
    // Values are not converted between types: the text "5" is not read as 5, and the int 5 is not
    // read as 5.0.
    EXPECT_EQ(prefs.GetInt("text", 7), 7);
    EXPECT_EQ(prefs.GetFloat("number", 2.0f), 2.0f);
    EXPECT_EQ(prefs.GetString("real", "d"), "d");
    // Setting another type replaces the key's type.
    prefs.SetString("number", "now text");
    EXPECT_EQ(prefs.GetInt("number", 9), 9);
    EXPECT_EQ(prefs.GetString("number"), "now text");
}

TEST_F(PrefsTest, SaveLeavesOnlyTheTargetFile) {
    Prefs prefs(_file);
    prefs.SetInt("IsMute", 1);
    ASSERT_TRUE(prefs.Save());
    // Save writes through prefs.json.tmp, which must be gone once it has succeeded.
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"prefs.json"});
}

TEST_F(PrefsTest, FailedWriteKeepsTheOldFileAndTheChanges) {
    Prefs prefs(_file);
    prefs.SetInt("IsMute", 0);
    ASSERT_TRUE(prefs.Save());
    std::string before = ReadAll(_file);

    // Every write to /dev/full fails with "no space left on device".
    fs::create_symlink("/dev/full", _folder / "prefs.json.tmp");
    // The new content goes to prefs.json.tmp first, so the link makes the save fail before
    // prefs.json is touched.
    prefs.SetInt("IsMute", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadAll(_file), before);
    // symlink_status looks at the link itself, where a plain exists would follow it to /dev/full.
    // The link has to be removed after the failure, or the next save would run into it again.
    EXPECT_FALSE(fs::exists(fs::symlink_status(_folder / "prefs.json.tmp")));
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("prefs.json.tmp"), std::string::npos) << _errors[0];

    // A failed save leaves the change marked as unsaved, so SaveIfChanged still has something to
    // write.
    EXPECT_TRUE(prefs.SaveIfChanged());
    EXPECT_EQ(Prefs(_file).GetInt("IsMute"), 1);
}

TEST_F(PrefsTest, UnwritableFolderFailsWithAMessage) {
    // A regular file used as a parent folder stops root too, which permission bits would not.
    WriteAll(_folder / "plain-file", "not a folder");
    Prefs prefs(_folder / "plain-file" / "prefs.json");
    prefs.SetInt("UserRatedUs", 1);
    EXPECT_FALSE(prefs.Save());
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("plain-file"), std::string::npos) << _errors[0];
}

TEST_F(PrefsTest, SaveIfChangedWritesNothingWithoutChanges) {
    Prefs prefs(_file);
    // True here means that there was nothing to do, not that a file was written.
    EXPECT_TRUE(prefs.SaveIfChanged());
    EXPECT_FALSE(fs::exists(_file));
}

// The problem is only a part of the expected log message, which also has to contain the path of
// the file.
struct DamagedCase {
    const char* name;
    const char* content;
    const char* problem;
};

class PrefsDamagedTest : public PrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

// Constructing the store does all the work: it moves the file aside, logs one error and starts
// empty. Nothing is salvaged from a damaged file: in KeyInTwoSections the int entry for "a" would
// be valid on its own, yet the key must be absent.
TEST_P(PrefsDamagedTest, IsLoggedSetAsideAndStartsEmpty) {
    WriteAll(_file, GetParam().content);
    Prefs prefs(_file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 4), 4);
    EXPECT_FALSE(fs::exists(_file));
    EXPECT_EQ(ReadAll(_folder / "prefs.json.damaged"), GetParam().content);
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find(_file.string()), std::string::npos) << _errors[0];
    EXPECT_NE(_errors[0].find(GetParam().problem), std::string::npos) << _errors[0];
}

// The number rows fail at different stages. 3000000000 is a whole number above the largest 32-bit
// int, 2147483647. 1e300 fits a double but not a float, which ends near 3.4e38. 1e400 is beyond
// even a double, so the JSON parser refuses it before any section is checked.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsDamagedTest,
    ::testing::Values(
        DamagedCase{"CutShort", "{\"ints\": {\"a\": 1", "parse error"},
        DamagedCase{"Empty", "", "parse error"},
        DamagedCase{"TopLevelArray", "[1, 2]", "top level is not an object"},
        DamagedCase{"UnknownSection", R"({"colours": {}})", "unknown section 'colours'"},
        DamagedCase{"SectionNotAnObject", R"({"ints": [1]})", "section 'ints' is not an object"},
        DamagedCase{"IntAsText", R"({"ints": {"a": "1"}})", "'ints.a' is not a whole number"},
        DamagedCase{"IntOutOfRange", R"({"ints": {"a": 3000000000}})", "in int range"},
        DamagedCase{"FloatOutOfRange", R"({"floats": {"a": 1e300}})", "in float range"},
        DamagedCase{"NumberBeyondADouble", R"({"floats": {"a": 1e400}})", "number overflow"},
        DamagedCase{"StringAsNumber", R"({"strings": {"a": 1}})", "'strings.a' is not a string"},
        DamagedCase{"KeyInTwoSections", R"({"ints": {"a": 1}, "strings": {"a": "b"}})",
                    "more than one section"}),
    testsupport::ByName());

TEST_F(PrefsTest, AnotherDamagedFileNeverReplacesOneSetAside) {
    for (const char* damage : {"first damage", "second damage", "third damage"}) {
        WriteAll(_file, damage);
        // Constructing the object is enough to set the file aside, which frees the name for the
        // next round. A taken name is skipped, so the suffixes run .damaged, .damaged-2,
        // .damaged-3.
        Prefs prefs(_file);
    }
    EXPECT_EQ(ReadAll(_folder / "prefs.json.damaged"), "first damage");
    EXPECT_EQ(ReadAll(_folder / "prefs.json.damaged-2"), "second damage");
    EXPECT_EQ(ReadAll(_folder / "prefs.json.damaged-3"), "third damage");
    EXPECT_NE(_errors.back().find("set aside as '" + (_folder / "prefs.json.damaged-3").string()),
              std::string::npos)
        << _errors.back();
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // Reading the process's own memory file fails at once with an I/O error, even for root, whom
    // file permissions do not stop.
    fs::create_symlink("/proc/self/mem", _file);
    Prefs prefs(_file);
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("cannot read prefs file '" + _file.string()), std::string::npos)
        << _errors[0];
    // An unreadable file is treated differently from a damaged one: its content may still be good,
    // so it stays where it is and the store refuses to save over it.
    EXPECT_FALSE(prefs.CanWrite());
    prefs.SetInt("Language", 10);
    EXPECT_FALSE(prefs.Save());
    // read_symlink throws if the path is no longer a link, so this also shows that the file was
    // not replaced by a new one.
    EXPECT_EQ(fs::read_symlink(_file), "/proc/self/mem");
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"prefs.json"});
}

TEST_F(PrefsTest, AnOversizedFileIsSetAsideWhole) {
    WriteAll(_file, "{}");
    // Growing the file fills it with zero bytes without writing them out, so passing the limit by
    // one byte costs little.
    fs::resize_file(_file, Prefs::MostBytes + 1);
    Prefs prefs(_file);
    // With the large file moved aside its name is free again, so saving is allowed, in contrast to
    // a file that cannot be read.
    EXPECT_TRUE(prefs.CanWrite());
    EXPECT_FALSE(fs::exists(_file));
    EXPECT_EQ(fs::file_size(_folder / "prefs.json.damaged"), Prefs::MostBytes + 1);
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("'" + _file.string() + "' is damaged: larger than the limit of " +
                              std::to_string(Prefs::MostBytes) + " bytes"),
              std::string::npos)
        << _errors[0];
    prefs.SetInt("Language", 10);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(_file).GetInt("Language"), 10);
}

TEST_F(PrefsTest, ANamedPipeInTheFilesPlaceNeitherBlocksNorIsReplaced) {
    // Nothing writes to this pipe, so a blocking open would hang the constructor. The pipe is not
    // set aside like a damaged file either; it stays, and the store cannot be saved.
    ASSERT_EQ(::mkfifo(_file.c_str(), 0600), 0);
    Prefs prefs(_file);
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("a named pipe, not a regular file"), std::string::npos) << _errors[0];
    EXPECT_FALSE(prefs.CanWrite());
    prefs.SetInt("Language", 10);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(fs::is_fifo(_file));
}

TEST_F(PrefsTest, NothingIsWrittenWhenNoValueChanged) {
    {
        Prefs prefs(_file);
        prefs.SetInt("IsMute", 1);
        prefs.SetString("Name", "a");
        ASSERT_TRUE(prefs.Save());
    }
    const auto written = fs::last_write_time(_file);
    // Moving the time back an hour makes any rewrite visible, even where the file system's
    // timestamps are too coarse to tell two quick writes apart.
    fs::last_write_time(_file, written - std::chrono::hours(1));
    Prefs prefs(_file);
    // Setting a value that is already stored and deleting a key that is absent do not count as
    // changes, so even a plain Save leaves the file alone.
    prefs.SetInt("IsMute", 1);
    prefs.SetString("Name", "a");
    prefs.DeleteKey("Missing");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(fs::last_write_time(_file), written - std::chrono::hours(1));
    prefs.SetInt("IsMute", 0);
    EXPECT_TRUE(prefs.Save());
    EXPECT_NE(fs::last_write_time(_file), written - std::chrono::hours(1));
}

TEST_F(PrefsTest, OpenRebindsTheProcessWideStore) {
    // Set before the process-wide store is asked for, since its file is expected to be prefs.json
    // inside this folder.
    Paths::SetPersistentDataPath(_folder / "data");
    Prefs& before = Prefs::Instance();
    EXPECT_EQ(before.File(), _folder / "data" / "prefs.json");

    Prefs other(_file);
    other.SetInt("Language", 10);
    ASSERT_TRUE(other.Save());
    Prefs& opened = Prefs::Open(_file);
    // Open points the existing object at another file instead of making a new one, so references
    // taken earlier stay valid and see the new file's values.
    EXPECT_EQ(&opened, &before);
    EXPECT_EQ(Prefs::Instance().GetInt("Language"), 10);
}

}  // namespace
}  // namespace engine
