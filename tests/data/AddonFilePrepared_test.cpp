// Whether a remote record's add-on file lies prepared in its cache folder, and whether the list
// names another version of it: the look at the file system behind the list's "Downloaded" and
// "Update available" marks (the packaged case is played by tests/scripts/downloaded.script, the
// remote one by tests/scripts/run-update.sh).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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
                                   const std::string& lastModified = "",
                                   std::optional<std::uint64_t> size = std::nullopt) const {
        AddonPageDataKeys keys{"n.json", "p.png", "d.json", {}, addonKey, "Addon", lastModified};
        keys.SetAddonContent(ExpectedContent{size, std::nullopt});
        return AddonPageDataFromServer(std::move(keys), RewardAdType::InterAd,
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

TEST_F(AddonFilePreparedTest, TheMarkComesFromTheListsTimeAndSizeAgainstTheCopy) {
    using Mark = AddonPageData::FileMark;
    // A copy of 3 bytes with the server's time of its version: 2024-05-01 12:00:00 UTC.
    const fs::path copy = folder / "cache/addons/a.mcaddon";
    testfiles::WriteFile(copy, "zip");
    fs::last_write_time(copy, std::chrono::file_clock::from_sys(
                                  std::chrono::sys_seconds(std::chrono::seconds(1714564800))));
    struct Case {
        const char* what;
        const char* key;
        const char* listed;
        std::optional<std::uint64_t> size;
        Mark mark;
    };
    const char* same = "Wed, 01 May 2024 12:00:00 GMT";
    const char* newer = "Thu, 02 May 2024 08:00:00 GMT";
    for (const Case& c : {
             Case{"no time, no size", "addons/a.mcaddon", "", std::nullopt, Mark::Downloaded},
             Case{"older", "addons/a.mcaddon", "Tue, 30 Apr 2024 08:00:00 GMT", 3,
                  Mark::Downloaded},
             Case{"same", "addons/a.mcaddon", same, 3, Mark::Downloaded},
             Case{"newer", "addons/a.mcaddon", newer, 3, Mark::UpdateAvailable},
             Case{"size differs", "addons/a.mcaddon", "", 4, Mark::UpdateAvailable},
             Case{"size differs, same time", "addons/a.mcaddon", same, 2, Mark::UpdateAvailable},
             Case{"unreadable time", "addons/a.mcaddon", "yesterday?", 3, Mark::Downloaded},
             // The copy's time is clamped to its download: a time to come tells nothing.
             Case{"time to come", "addons/a.mcaddon", "Fri, 01 Jan 2100 00:00:00 GMT", 3,
                  Mark::Downloaded},
             Case{"copy missing", "addons/none.mcaddon", newer, 4, Mark::None},
         }) {
        const AddonPageDataFromServer record = Remote(c.key, c.listed, c.size);
        EXPECT_EQ(record.AddonFileMark(), c.mark) << c.what;
        EXPECT_EQ(record.IsAddonFilePrepared(), c.mark != Mark::None) << c.what;
        EXPECT_EQ(record.IsAddonFileOutdated(), c.mark == Mark::UpdateAvailable) << c.what;
    }
}

}  // namespace
}  // namespace catalogue
