/*
 * Runs CheckObjectList on files in a temporary folder and checks its exit code together with the
 * text sent to the output and error streams. Check writes the list and runs the check in one step;
 * tests of unusual paths call CheckObjectList directly.
 */
#include "app/ObjectListCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/Files.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

class ObjectListCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("object-list-check-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    int Check(const std::string& text) {
        testfiles::WriteFile(folder / "objectsList.txt", text);
        return CheckObjectList(folder / "objectsList.txt", out, error);
    }

    fs::path folder;
    std::ostringstream out;
    std::ostringstream error;
};

TEST_F(ObjectListCheckTest, CountsTheRecordsAndListsThoseLeftOut) {
    // The second record lacks AddonNameFileKey, so it is left out and reported by its zero-based
    // index, 1. A left-out record does not fail the check, and the first number printed counts
    // just the kept ones.
    EXPECT_EQ(Check(R"([{"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d",
                         "AddonKey":"a"}, {"AddonKey": "/etc/passwd"}])"),
              0);
    EXPECT_EQ(out.str(), "1 records, 1 left out\n");
    EXPECT_NE(error.str().find("record 1: no AddonNameFileKey"), std::string::npos) << error.str();
}

TEST_F(ObjectListCheckTest, ADamagedListNamesTheFileAndFails) {
    EXPECT_EQ(Check("[{\"AddonKey\": "), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(error.str().find((folder / "objectsList.txt").string() + ": not valid JSON"),
              std::string::npos)
        << error.str();
}

TEST_F(ObjectListCheckTest, AMissingFileOrAFolderFails) {
    EXPECT_EQ(CheckObjectList(folder / "missing.txt", out, error), 1);
    EXPECT_EQ(CheckObjectList(folder, out, error), 1);
    EXPECT_NE(error.str().find("not a regular file"), std::string::npos) << error.str();
}

TEST_F(ObjectListCheckTest, ANamedPipeFailsWithoutWaitingForAWriter) {
    const std::filesystem::path pipe = folder / "objectsList.txt";
    // A blocking open of a pipe for reading waits until a writer appears, so a check that opened
    // it first would hang here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(CheckObjectList(pipe, out, error), 1);
    EXPECT_NE(error.str().find(pipe.string() + ": not a regular file"), std::string::npos)
        << error.str();
}

}  // namespace
}  // namespace catalogue
