/*
 * Checks that the save folder is fixed at its first use.
 */
#include "loading/FolderToSave.h"

#include <gtest/gtest.h>

#include "engine/platform/Paths.h"

namespace catalogue {
namespace {

TEST(FolderToSaveTest, IsTheCacheFolderOfTheDataFolderAtFirstUseAndNeverChanges) {
    // The path is kept for the whole process, so this test needs to be the first in its process to
    // ask for it.
    const std::filesystem::path dataFolder = engine::Paths::TemporaryPath() / "folder-to-save";
    engine::Paths::SetPersistentDataPath(dataFolder);
    const std::filesystem::path first = FolderToSave::FolderPath();
    EXPECT_EQ(first, dataFolder / "cache");

    engine::Paths::SetPersistentDataPath(dataFolder / "moved");
    EXPECT_EQ(FolderToSave::FolderPath(), first);
    std::filesystem::remove_all(dataFolder);
}

}  // namespace
}  // namespace catalogue
