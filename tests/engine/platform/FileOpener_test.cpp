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
        FileOpener::ClearRequests();
        Platform::SetHeadless(false);
        fs::remove_all(_folder);
    }

    fs::path _folder;
};

TEST_F(FileOpenerTest, HeadlessRecordsTheAbsolutePath) {
    fs::path previous = fs::current_path();
    fs::current_path(_folder);
    bool opened = FileOpener::OpenWith("world.mcworld");
    fs::current_path(previous);
    EXPECT_TRUE(opened);
    EXPECT_EQ(FileOpener::LastRequests(), std::vector<fs::path>{_folder / "world.mcworld"});
}

TEST_F(FileOpenerTest, RefusesWhatIsNotARegularFile) {
    int handled = 0;
    FileOpener::SetHandler([&handled](const fs::path&) { return ++handled > 0; });
    EXPECT_FALSE(FileOpener::OpenWith(_folder / "deleted.mcaddon"));
    EXPECT_FALSE(FileOpener::OpenWith(_folder));
    EXPECT_FALSE(FileOpener::OpenWith(""));
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(FileOpener::OpenWith(_folder / "world.mcworld"));
    EXPECT_EQ(handled, 1);
}

}  // namespace
}  // namespace engine
