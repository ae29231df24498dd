/*
 * Checks that a set of starred keys lasts from one run to the next and takes in just the keys it
 * can store. The fixture gives each test a folder of its own; the tests open engine::Prefs on a
 * file in it and build Favourites on top of that. A second Prefs on the same path plays the part
 * of the next run, because it can know nothing but what reached the file.
 */
#include "data/Favourites.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"

namespace catalogue {
namespace {
namespace fs = std::filesystem;

class FavouritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "favourites-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so it needs the mutable buffer of
        // `pattern`.
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path File() const { return folder / "prefs.json"; }

    fs::path folder;
};

TEST_F(FavouritesTest, StarsAreSavedAtOnceAndReadBackByTheNextRun) {
    {
        engine::Prefs prefs(File());
        Favourites favourites(prefs);
        std::vector<std::string> changed;
        favourites.OnChanged.Subscribe([&](const std::string& key) { changed.push_back(key); });
        favourites.Set("addons/sky-castle.mcaddon", true);
        favourites.Set("worlds/a b.mcworld", true);
        favourites.Set("addons/sky-castle.mcaddon", true);  // no change
        favourites.Set("gone.mcpack", false);               // no change
        EXPECT_EQ(changed,
                  (std::vector<std::string>{"addons/sky-castle.mcaddon", "worlds/a b.mcworld"}));
    }
    // The first Prefs and Favourites are gone by now, so these keys can come from nowhere but the
    // file.
    engine::Prefs prefs(File());
    Favourites favourites(prefs);
    EXPECT_TRUE(favourites.Contains("addons/sky-castle.mcaddon"));
    EXPECT_TRUE(favourites.Contains("worlds/a b.mcworld"));
    favourites.Set("worlds/a b.mcworld", false);
    EXPECT_FALSE(Favourites(prefs).Contains("worlds/a b.mcworld"));
}

TEST_F(FavouritesTest, KeysThatLeftTheListAreDroppedQuietly) {
    engine::Prefs prefs(File());
    Favourites favourites(prefs);
    favourites.Set("kept", true);
    favourites.Set("left", true);
    int changes = 0;
    favourites.OnChanged.Subscribe([&](const std::string&) { ++changes; });
    // "other" was never starred: KeepOnly removes what is not named and must not add what is,
    // which leaves one key.
    favourites.KeepOnly({"kept", "other"});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(favourites.Keys().size(), 1u);
    engine::Prefs reread(File());
    EXPECT_FALSE(Favourites(reread).Contains("left"));
    EXPECT_TRUE(Favourites(reread).Contains("kept"));
}

TEST_F(FavouritesTest, KeysThatCannotBeKeptAreRefusedAndStoredOnesLeftOut) {
    engine::Prefs prefs(File());
    // Stored keys are separated by line breaks. The empty one, the one a character too long and
    // the one with a control character are left out.
    prefs.SetString(
        Favourites::PrefsKey,
        "good\n\n" + std::string(Favourites::LongestKey + 1, 'x') + "\nbad\x01key\nalso good");
    Favourites favourites(prefs);
    EXPECT_EQ(favourites.Keys(), (std::set<std::string, std::less<>>{"also good", "good"}));
    favourites.Set("", true);
    favourites.Set("line\nbreak", true);
    favourites.Set(std::string(Favourites::LongestKey + 1, 'y'), true);
    EXPECT_EQ(favourites.Keys().size(), 2u);
    // Starts at the two keys already held and adds a new name each time, so the set ends exactly
    // full.
    for (std::size_t i = favourites.Keys().size(); i < Favourites::MostKeys; ++i) {
        favourites.Set("key " + std::to_string(i), true);
    }
    favourites.Set("one too many", true);
    EXPECT_EQ(favourites.Keys().size(), Favourites::MostKeys);
    EXPECT_FALSE(favourites.Contains("one too many"));
}

}  // namespace
}  // namespace catalogue
