/*
 * Checks FileOpener with headless mode on, so that a request is normally recorded rather than
 * handed to a desktop program. A handler or a program allowed to run headless takes the place of
 * that recording. Handler, program, request list and headless flag are process-wide, so TearDown
 * resets all four.
 */
#include "engine/platform/FileOpener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "opener-test-XXXXXX").string();
        _folder = mkdtemp(pattern.data());
        std::ofstream(_folder / "world.mcworld") << "archive";
        Platform::SetHeadless(true);
    }
    void TearDown() override {
        FileOpener::SetHandler({});
        FileOpener::SetProgram(FileOpener::DefaultProgram);
        FileOpener::ClearRequests();
        Platform::SetHeadless(false);
        fs::remove_all(_folder);
    }

    fs::path _folder;
};

TEST_F(FileOpenerTest, HeadlessRecordsTheAbsolutePath) {
    fs::path previous = fs::current_path();
    // A relative name shows that the path is made absolute against the current folder. That folder
    // belongs to the whole process, so it is restored before the checks.
    fs::current_path(_folder);
    FileOpener::Result opened = FileOpener::OpenWith("world.mcworld");
    fs::current_path(previous);
    EXPECT_EQ(opened.outcome, FileOpener::Outcome::Opened);
    EXPECT_EQ(FileOpener::LastRequests(), std::vector<fs::path>{_folder / "world.mcworld"});
}

TEST_F(FileOpenerTest, RefusesWhatIsNotARegularFile) {
    int handled = 0;
    FileOpener::SetHandler([&handled](const fs::path&) {
        ++handled;
        return FileOpener::Result{FileOpener::Outcome::Opened, {}};
    });
    // A path that does not exist, a folder and an empty path. The counter proves that each is
    // refused before the handler is reached.
    for (const fs::path& notAFile : {_folder / "deleted.mcaddon", _folder, fs::path()}) {
        EXPECT_EQ(FileOpener::OpenWith(notAFile).outcome, FileOpener::Outcome::Failed) << notAFile;
    }
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(FileOpener::OpenWith(_folder / "world.mcworld").outcome, FileOpener::Outcome::Opened);
    EXPECT_EQ(handled, 1);
}

TEST_F(FileOpenerTest, AProgramSetToRunHeadlessRunsAndItsExitCodeCounts) {
    // The standard commands true and false ignore the file argument and exit with 0 and 1.
    FileOpener::SetProgram("true", FileOpener::HeadlessRuns::StartProgram);
    EXPECT_EQ(FileOpener::OpenWith(_folder / "world.mcworld").outcome, FileOpener::Outcome::Opened);
    FileOpener::SetProgram("false", FileOpener::HeadlessRuns::StartProgram);
    FileOpener::Result failed = FileOpener::OpenWith(_folder / "world.mcworld");
    EXPECT_EQ(failed.outcome, FileOpener::Outcome::Failed);
    EXPECT_NE(failed.reason.find("ended with 1"), std::string::npos) << failed.reason;
    // Starting a program replaces recording, so neither call left a request.
    EXPECT_TRUE(FileOpener::LastRequests().empty());
}

}  // namespace
}  // namespace engine
