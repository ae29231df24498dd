/*
 * Checks how Paths chooses the folders for saved data, packaged assets and temporary files. Paths
 * keeps its settings in static state that outlives a call, so the tests whose expected paths
 * contain the app folder name set that name first. The order in which asset folders are tried is
 * tested twice: through the real environment, and through a function that takes the environment
 * value, the program path and the folder check as arguments, so that no such folders have to
 * exist.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PathsTest, DataFolderIsCreatedOnFirstUse) {
    std::string pattern = (fs::temp_directory_path() / "paths-test-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    // Neither "nested" nor "data" exists yet, so asking for the path has to create the parent as
    // well.
    Paths::SetPersistentDataPath(folder / "nested" / "data");
    EXPECT_EQ(Paths::PersistentDataPath(), folder / "nested" / "data");
    EXPECT_TRUE(fs::is_directory(folder / "nested" / "data"));
    fs::remove_all(folder);
}

TEST(PathsTest, PackagedAssetsComeFromSetterThenEnvironmentThenSourceTree) {
    // The variable may be set in the shell that runs the tests, so it is cleared before the
    // fallback is checked.
    unsetenv("CATALOGUE_ASSETS_DIR");
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path(CATALOGUE_SOURCE_ASSETS_DIR));
    setenv("CATALOGUE_ASSETS_DIR", "/opt/catalogue/assets", 1);
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path("/opt/catalogue/assets"));
    // The variable is still set at this point, which shows that the setter wins over it. The
    // setter's value stays in force, so this step has to come last.
    Paths::SetPackagedAssetsPath("/srv/assets");
    EXPECT_EQ(Paths::PackagedAssetsPath(), fs::path("/srv/assets"));
    unsetenv("CATALOGUE_ASSETS_DIR");
}

// The environment first, then the install's own folder, then the source tree only for a program
// inside it; an installed program run next to a source tree keeps to its own assets.
TEST(PathsTest, PackagedAssetsLookUpOrder) {
    Paths::SetAppFolderName("some-app");
    const fs::path source = "/src/tree/assets";
    const fs::path usrAssets = "/usr/share/some-app/assets";
    const fs::path buildAssets = "/src/tree/build/share/some-app/assets";
    // An empty environment stands for no override, and folders lists the only paths that are taken
    // to exist.
    struct Case {
        const char* name;
        std::string environment;
        fs::path program;
        std::set<fs::path> folders;
        fs::path expected;
    };
    // The dotted path resolves to /src/tree/out/app, which lies inside /src/tree, so the source
    // assets are used. /src/tree-copy shares only the leading text, not the folder, so it counts
    // as outside. Where no listed folder fits, the installed path is returned although it does not
    // exist.
    const Case cases[] = {
        {"environment over everything",
         "/opt/assets",
         "/src/tree/build/app",
         {source, buildAssets},
         "/opt/assets"},
        {"installed over the source tree", "", "/usr/bin/app", {source, usrAssets}, usrAssets},
        {"installed inside the source tree",
         "",
         "/src/tree/build/bin/app",
         {source, buildAssets},
         buildAssets},
        {"a build folder inside the source tree",
         "",
         "/src/tree/build/debug/app",
         {source},
         source},
        {"a build folder reached through dots", "", "/src/tree/build/../out/app", {source}, source},
        {"outside the source tree, nothing installed", "", "/usr/bin/app", {source}, usrAssets},
        {"a folder that only starts like the tree",
         "",
         "/src/tree-copy/build/app",
         {source},
         "/src/tree-copy/share/some-app/assets"},
        {"a build folder without the source assets",
         "",
         "/src/tree/build/debug/app",
         {},
         "/src/tree/build/share/some-app/assets"},
    };
    for (const Case& c : cases) {
        const auto isFolder = [&](const fs::path& folder) { return c.folders.count(folder) > 0; };
        EXPECT_EQ(Paths::LookUpPackagedAssets(c.environment, c.program, source, isFolder),
                  c.expected)
            << c.name;
    }
}

// The prefix is the program path without its last two parts: /usr/local/bin/some_app gives
// /usr/local. The folder below share comes from the app folder name "some-app", not from the
// program's file name.
TEST(PathsTest, InstalledAssetsSitInTheSharedFolderOfThePrefix) {
    Paths::SetAppFolderName("some-app");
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
    // Unlike remove_all, remove fails on a folder that has content, so it cannot delete files that
    // something else put there.
    fs::remove(fs::temp_directory_path() / "some-app");
    fs::remove(fs::temp_directory_path() / "other-app");
    // The name has to be one real path component; these would name no folder, the same folder, its
    // parent or a nested one.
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
