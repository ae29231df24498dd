/*
 * Checks where Paths puts data, packaged assets and temporary files, and which source wins when
 * several name the same folder. The settings are static and stay in force after a test, so tests
 * set the values they depend on.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PathsTest, DataFolderIsCreatedOnFirstUse) {
    std::string pattern = (fs::temp_directory_path() / "paths-test-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    // Two missing levels show that the whole chain of folders is created, not just the last one.
    Paths::SetPersistentDataPath(folder / "nested" / "data");
    EXPECT_EQ(Paths::PersistentDataPath(), folder / "nested" / "data");
    EXPECT_TRUE(fs::is_directory(folder / "nested" / "data"));
    fs::remove_all(folder);
}

TEST(PathsTest, PackagedAssetsComeFromSetterThenEnvironmentThenSourceTree) {
    // Goes from the weakest source to the strongest, since each step overrides the one before. The
    // variable is unset first in case the machine defines it.
    unsetenv("CATALOGUE_ASSETS_DIR");
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path(CATALOGUE_SOURCE_ASSETS_DIR));
    setenv("CATALOGUE_ASSETS_DIR", "/opt/catalogue/assets", 1);
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path("/opt/catalogue/assets"));
    Paths::SetPackagedAssetsPath("/srv/assets");
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path("/srv/assets"));
    unsetenv("CATALOGUE_ASSETS_DIR");
}

TEST(PathsTest, InstalledAssetsSitInTheSharedFolderOfThePrefix) {
    Paths::SetAppFolderName("some-app");
    // Dropping the program name and bin from /usr/local/bin/some_app leaves the prefix /usr/local,
    // to which share, the app folder and assets are added.
    EXPECT_EQ(Paths::InstalledAssetsPath("/usr/local/bin/some_app"),
              fs::path("/usr/local/share/some-app/assets"));
    EXPECT_EQ(Paths::InstalledAssetsPath("/opt/app/bin/some_app"),
              fs::path("/opt/app/share/some-app/assets"));
}

TEST(PathsTest, TheAppNamesItsFolders) {
    Paths::SetAppFolderName("some-app");
    EXPECT_EQ(Paths::AppFolderName(), "some-app");
    EXPECT_EQ(Paths::TemporaryPath(), fs::temp_directory_path() / "some-app");
    Paths::SetAppFolderName("other-app");
    EXPECT_EQ(Paths::TemporaryPath(), fs::temp_directory_path() / "other-app");
    // fs::remove deletes a folder only when it is empty.
    fs::remove(fs::temp_directory_path() / "some-app");
    fs::remove(fs::temp_directory_path() / "other-app");
    // None of these is a usable single folder name; both kinds of slash are refused on every
    // platform.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) {
        EXPECT_THROW(Paths::SetAppFolderName(bad), std::invalid_argument) << bad;
    }
}

TEST(PathsTest, TemporaryFolderExistsInsideTheSystemOne) {
    fs::path temporary = Paths::TemporaryPath();
    EXPECT_TRUE(fs::is_directory(temporary));
    EXPECT_EQ(temporary.parent_path(), fs::temp_directory_path());
}

}  // namespace
}  // namespace engine
