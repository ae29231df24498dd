// Whether a remote record's add-on file lies prepared in its cache folder: the look at the file
// system behind the list's "Downloaded" mark (the packaged case is played by
// tests/scripts/downloaded.script).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/AddonPageDataFromServer.h"
#include "tests/support/Files.h"

namespace catalogue {
namespace {
namespace fs = std::filesystem;

class AddonFilePreparedTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prepared-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    AddonPageDataFromServer Remote(const std::string& addonKey) const {
        return AddonPageDataFromServer(AddonPageDataKeys{"n.json", "p.png", "d.json", {}, addonKey},
                                       RewardAdType::InterAd,
                                       LoaderInFile::Place{"http://127.0.0.1:1", folder / "cache"});
    }

    fs::path folder;
};

TEST_F(AddonFilePreparedTest, ARemoteFileCountsOnlyAsARegularFileUnderItsKey) {
    EXPECT_FALSE(Remote("addons/a.mcaddon").IsAddonFilePrepared());
    testfiles::WriteFile(folder / "cache/addons/a.mcaddon", "zip");
    EXPECT_TRUE(Remote("addons/a.mcaddon").IsAddonFilePrepared());
    // A folder, a link and a key that climbs out are no prepared file.
    fs::create_directories(folder / "cache/addons/b.mcaddon");
    EXPECT_FALSE(Remote("addons/b.mcaddon").IsAddonFilePrepared());
    fs::create_symlink(folder / "cache/addons/a.mcaddon", folder / "cache/addons/c.mcaddon");
    EXPECT_FALSE(Remote("addons/c.mcaddon").IsAddonFilePrepared());
    testfiles::WriteFile(folder / "outside.mcaddon", "zip");
    EXPECT_FALSE(Remote("../outside.mcaddon").IsAddonFilePrepared());
}

}  // namespace
}  // namespace catalogue
