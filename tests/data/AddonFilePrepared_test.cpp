// Whether a remote record's add-on file lies prepared in its cache folder: the look at the file
// system behind the list's "Downloaded" mark (the packaged case is played by
// tests/scripts/downloaded.script).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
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

    AddonPageDataFromServer Remote(const std::string& addonKey,
                                   const std::string& lastModified = "") const {
        return AddonPageDataFromServer(
            AddonPageDataKeys{"n.json", "p.png", "d.json", {}, addonKey, "Addon", lastModified},
            RewardAdType::InterAd, LoaderInFile::Place{"http://127.0.0.1:1", folder / "cache"});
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

TEST_F(AddonFilePreparedTest, ACopyOlderThanTheListsTimeIsOutdated) {
    const fs::path copy = folder / "cache/addons/a.mcaddon";
    testfiles::WriteFile(copy, "zip");
    // The copy keeps the server's time of its version: 2024-05-01 12:00:00 UTC.
    fs::last_write_time(copy, std::chrono::file_clock::from_sys(
                                  std::chrono::sys_seconds(std::chrono::seconds(1714564800))));
    struct Case {
        const char* listed;
        bool outdated;
    };
    for (const Case& c :
         {Case{"Thu, 02 May 2024 08:00:00 GMT", true}, Case{"Wed, 01 May 2024 12:00:00 GMT", false},
          Case{"Tue, 30 Apr 2024 08:00:00 GMT", false}, Case{"yesterday?", false},
          Case{"", false}}) {
        EXPECT_EQ(Remote("addons/a.mcaddon", c.listed).IsAddonFileOutdated(), c.outdated)
            << c.listed;
    }
    EXPECT_FALSE(
        Remote("addons/none.mcaddon", "Thu, 02 May 2024 08:00:00 GMT").IsAddonFileOutdated());
}

}  // namespace
}  // namespace catalogue
