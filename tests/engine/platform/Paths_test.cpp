#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PathsTest, DataFolderIsCreatedOnFirstUse) {
    std::string pattern = (fs::temp_directory_path() / "paths-test-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    Paths::SetPersistentDataPath(folder / "nested" / "data");
    EXPECT_EQ(Paths::PersistentDataPath(), folder / "nested" / "data");
    EXPECT_TRUE(fs::is_directory(folder / "nested" / "data"));
    fs::remove_all(folder);
}

TEST(PathsTest, PackagedAssetsComeFromSetterThenEnvironmentThenSourceTree) {
    unsetenv("CATALOGUE_ASSETS_DIR");
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path(CATALOGUE_SOURCE_ASSETS_DIR));
    setenv("CATALOGUE_ASSETS_DIR", "/opt/catalogue/assets", 1);
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path("/opt/catalogue/assets"));
    Paths::SetPackagedAssetsPath("/srv/assets");
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path("/srv/assets"));
    unsetenv("CATALOGUE_ASSETS_DIR");
}

TEST(PathsTest, InstalledAssetsSitInTheSharedFolderOfThePrefix) {
    EXPECT_EQ(Paths::InstalledAssetsPath("/usr/local/bin/addon_catalogue"),
              fs::path("/usr/local/share/addon-catalogue/assets"));
    EXPECT_EQ(Paths::InstalledAssetsPath("/opt/app/bin/addon_catalogue"),
              fs::path("/opt/app/share/addon-catalogue/assets"));
}

TEST(PathsTest, TemporaryFolderExistsInsideTheSystemOne) {
    fs::path temporary = Paths::TemporaryPath();
    EXPECT_TRUE(fs::is_directory(temporary));
    EXPECT_EQ(temporary.parent_path(), fs::temp_directory_path());
}

}  // namespace
}  // namespace engine
