// Whole reads of outside files: a regular file within the limit is read; anything else is refused
// at once with a message that names the file, and a named pipe never blocks the reader.

#include "engine/platform/BoundedFileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/platform/JsonFile.h"
#include "engine/runtime/ScriptParser.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Problem = BoundedFileReader::Problem;

// Small enough that the cases can sit right on the edge: 1000 bytes pass and 1001 are refused.
constexpr std::uint64_t Limit = 1000;

// Gives each test its own folder and deletes it afterwards together with whatever the test made in
// it.
class BoundedFileReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bounded-reader-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

void Write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// One row of the table: how to make the file, and the outcome expected from reading it. The reason
// is compared whole and does not contain the path; it is empty when the read succeeds.
struct ReadCase {
    const char* name;
    // Makes the file under test in the folder and returns its path.
    std::function<fs::path(const fs::path&)> make;
    Problem problem;
    const char* reason;
};

// The rows cover both sides of the limit and several kinds of path that are not regular files.
// They hold functions instead of paths because the table exists before any test has its folder.
// /dev/zero never ends, so reading it to the end would never return.
const ReadCase ReadCases[] = {
    {"RegularFile",
     [](const fs::path& folder) {
         Write(folder / "a.json", "{}");
         return folder / "a.json";
     },
     Problem::None, ""},
    {"AtTheLimit",
     [](const fs::path& folder) {
         // The limit is inclusive: a file of exactly that size is still read.
         Write(folder / "a.json", std::string(Limit, 'x'));
         return folder / "a.json";
     },
     Problem::None, ""},
    {"OverTheLimit",
     [](const fs::path& folder) {
         Write(folder / "a.json", std::string(Limit + 1, 'x'));
         return folder / "a.json";
     },
     Problem::TooLarge, "1001 bytes, more than the limit of 1000 bytes"},
    {"Missing", [](const fs::path& folder) { return folder / "missing.json"; }, Problem::Missing,
     "no such file"},
    {"Folder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "a.json");
         return folder / "a.json";
     },
     Problem::NotRegular, "a folder, not a regular file"},
    {"NamedPipe",
     [](const fs::path& folder) {
         ::mkfifo((folder / "a.json").c_str(), 0600);
         return folder / "a.json";
     },
     Problem::NotRegular, "a named pipe, not a regular file"},
    {"EndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); }, Problem::NotRegular,
     "a device, not a regular file"},
};

class BoundedFileReaderCaseTest : public BoundedFileReaderTest,
                                  public ::testing::WithParamInterface<ReadCase> {};

// TryRead returns a refusal as a value, while Read throws a runtime_error for the same file. Both
// must give the same message, so callers can use either without losing detail.
TEST_P(BoundedFileReaderCaseTest, ReadsOnlyARegularFileWithinTheLimit) {
    const fs::path file = GetParam().make(folder);
    const BoundedFileReader::Result result = BoundedFileReader::TryRead(file, Limit);
    EXPECT_EQ(result.problem, GetParam().problem) << result.message;
    EXPECT_EQ(result.reason, GetParam().reason);
    if (GetParam().problem == Problem::None) {
        EXPECT_EQ(result.message, "");
        return;
    }
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with the path and a colon.
    EXPECT_EQ(result.message.rfind(file.string() + ": ", 0), 0u) << result.message;
    EXPECT_TRUE(result.content.empty());
    try {
        BoundedFileReader::Read(file, Limit);
        // Reached only if Read returned normally, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), result.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BoundedFileReaderCaseTest, ::testing::ValuesIn(ReadCases),
                         testsupport::ByName());

TEST_F(BoundedFileReaderTest, AFileLongerThanItsStatedSizeStopsAtTheLimit) {
    // A /proc file states size 0 and has more: it stands in for a file that grows while read.
    const BoundedFileReader::Result result = BoundedFileReader::TryRead("/proc/self/maps", 10);
    EXPECT_EQ(result.problem, Problem::TooLarge);
    // The reason gives no file size here, unlike the 1001 bytes in the table: the stated size is
    // useless, and reading stops once the limit is passed.
    EXPECT_EQ(result.reason, "more than the limit of 10 bytes");
}

TEST_F(BoundedFileReaderTest, TheJsonAndScriptReadersRefuseANamedPipeNamingIt) {
    const fs::path pipe = folder / "settings.json";
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        JsonFile::Read(pipe);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        // Both readers end with the same reason but put their own words before it, and the script
        // reader throws ScriptError, so each message is compared whole.
        EXPECT_EQ(std::string(error.what()),
                  pipe.string() + ": cannot be read: a named pipe, not a regular file");
    }
    try {
        ScriptParser::ParseFile(pipe);
        ADD_FAILURE() << "no failure";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()),
                  pipe.string() + ": cannot read the script: a named pipe, not a regular file");
    }
}

TEST_F(BoundedFileReaderTest, TheScriptReaderStopsAtItsLimit) {
    try {
        // The device is refused for its kind, before its size matters; the limit itself is tested
        // by the regular file below.
        ScriptParser::ParseFile("/dev/zero");
        ADD_FAILURE() << "no failure";
    } catch (const ScriptError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "/dev/zero: cannot read the script: a device, not a regular file");
    }
    const fs::path big = folder / "big.script";
    // One byte above the script reader's own limit, which is separate from the limit passed to
    // TryRead in the other tests.
    Write(big, std::string(ScriptParser::MostFileBytes + 1, '#'));
    EXPECT_THROW(ScriptParser::ParseFile(big), ScriptError);
}

}  // namespace
}  // namespace engine
