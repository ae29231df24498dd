#include "loading/UnfinishedCopySweep.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/Files.h"

namespace {

namespace fs = std::filesystem;

TEST(UnfinishedCopySweepTest, KnowsTheTemporaryNamesOfCopies) {
    for (const char* name : {"skins.mcpack.part-Ab12Cd", "a.part-000000", "x.part-zzzzzz"}) {
        EXPECT_TRUE(UnfinishedCopySweep::IsTemporaryName(name)) << name;
    }
    for (const char* name : {"skins.mcpack", "notes.part-1.txt", "a.part-Ab12C", "a.part-Ab12Cde",
                             ".part-Ab12Cd", "a.part-Ab.2Cd", "a.part-"}) {
        EXPECT_FALSE(UnfinishedCopySweep::IsTemporaryName(name)) << name;
    }
}

TEST(UnfinishedCopySweepTest, RemovesLeftoversAnywhereInTheFolderAndNothingElse) {
    const fs::path folder = fs::temp_directory_path() / ("sweep-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    testfiles::WriteFile(folder / "addons/castle.mcaddon.part-Q1w2E3", "half");
    testfiles::WriteFile(folder / "addons/deep/er/skins.mcpack.part-x9Y8z7", "half");
    testfiles::WriteFile(folder / "addons/castle.mcaddon", "whole");
    testfiles::WriteFile(folder / "notes.part-1.txt", "mine");
    fs::create_directories(folder / "folder.part-A1B2C3");

    EXPECT_EQ(UnfinishedCopySweep::Run(folder), 2);
    EXPECT_FALSE(fs::exists(folder / "addons/castle.mcaddon.part-Q1w2E3"));
    EXPECT_FALSE(fs::exists(folder / "addons/deep/er/skins.mcpack.part-x9Y8z7"));
    EXPECT_TRUE(fs::exists(folder / "addons/castle.mcaddon"));
    EXPECT_TRUE(fs::exists(folder / "notes.part-1.txt"));
    EXPECT_TRUE(fs::is_directory(folder / "folder.part-A1B2C3"));
    fs::remove_all(folder);
}

TEST(UnfinishedCopySweepTest, LeavesTheFolderOfKeysAlone) {
    const fs::path folder =
        fs::temp_directory_path() / ("sweep-keys-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // A bucket key may be named like a copy's temporary file: it is a downloaded object.
    testfiles::WriteFile(folder / "cache/addons/castle.mcaddon.part-Q1w2E3", "an object");
    testfiles::WriteFile(folder / "addons/castle.mcaddon.part-Q1w2E3", "half");

    EXPECT_EQ(UnfinishedCopySweep::Run(folder, folder / "cache"), 1);
    EXPECT_TRUE(fs::exists(folder / "cache/addons/castle.mcaddon.part-Q1w2E3"));
    EXPECT_FALSE(fs::exists(folder / "addons/castle.mcaddon.part-Q1w2E3"));
    fs::remove_all(folder);
}

TEST(UnfinishedCopySweepTest, AMissingFolderHasNothingToSweep) {
    EXPECT_EQ(UnfinishedCopySweep::Run(fs::temp_directory_path() / "no-such-folder-for-sweep"), 0);
}

}  // namespace
