// Remote records over the builder's bucket: every part downloaded on demand into the cache under
// its key, events when parts arrive, retries of failed parts, and the storage filled with them.

#include "data/AddonPageDataFromServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/AddonPageDataStorage.h"
#include "data/BucketData.h"
#include "data/ObjectsList.h"
#include "engine/core/Time.h"
#include "tests/remote/RemoteFixture.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Takes its records from the served bucket's list, read straight from disk, so that finding a
// record needs no request and puts nothing in the cache.
class AddonPageDataFromServerTest : public testserver::RemoteFixture {
protected:
    static std::vector<AddonPageDataKeys> BucketRecords() {
        return ObjectsList::Parse(
                   ReadFile(testserver::TestServer::Served() / "bucket/objectsList.txt"))
            .Records;
    }

    static AddonPageDataKeys SkyCastle() {
        for (const AddonPageDataKeys& keys : BucketRecords()) {
            if (keys.AddonNameFileKey() == "names/sky-castle.json") {
                return keys;
            }
        }
        throw std::runtime_error("no sky-castle in the bucket");
    }
};

TEST_F(AddonPageDataFromServerTest, DownloadsEachPartOnDemandAndRaisesItsEvent) {
    AddonPageDataFromServer record(SkyCastle(), RewardAdType::RewardAd, Bucket());
    // All four kinds of event go into one list, so both their number and their order can be
    // checked.
    std::vector<std::string> events;
    record.OnAddonNameLoaded.Subscribe([&] { events.push_back("name"); });
    record.OnPreviewImageLoaded.Subscribe([&] { events.push_back("preview"); });
    record.OnAddonTextFillLoaded.Subscribe([&] { events.push_back("description"); });
    record.OnImageLoaded.Subscribe(
        [&](int index) { events.push_back("image " + std::to_string(index)); });
    // The picture count comes from the keys alone. Making the record downloads nothing, as the
    // empty cache shows.
    EXPECT_EQ(record.ImagesCount(), 4);
    EXPECT_FALSE(record.IsPreviewInformationLoaded());
    EXPECT_TRUE(FilesUnder(cache).empty());

    // The preview information is just the name file: one event and one cached file. Both the name
    // and the short description are read from it.
    record.LoadPreviewInformation();
    ASSERT_TRUE(StepUntil([&] { return record.IsPreviewInformationLoaded(); }));
    EXPECT_EQ(events, std::vector<std::string>{"name"});
    EXPECT_EQ(FilesUnder(cache), std::vector<fs::path>{"names/sky-castle.json"});
    const std::vector<LocalizedString> name = record.GetAddonName().Name;
    EXPECT_EQ(name, (std::vector<LocalizedString>{{SystemLanguage::English, "Sky Castle"},
                                                  {SystemLanguage::Indonesian, "Kastil Langit"}}));
    // Reading the name a second time gives the same texts, so a read does not use them up.
    EXPECT_EQ(record.GetAddonName().Name, name);
    EXPECT_EQ(record.GetAddonShortDescription().ShortDescription.size(), 2u);

    record.LoadPreviewImage();
    record.LoadImage(2);
    record.LoadAddonTextFill();
    // One event from the name and three from these loads make four. The three may arrive in any
    // order, so "image 2" is counted and not looked up by position.
    ASSERT_TRUE(StepUntil([&] { return events.size() == 4; }));
    EXPECT_TRUE(record.IsImageLoaded(2));
    EXPECT_FALSE(record.IsImageLoaded(1));
    EXPECT_EQ(std::count(events.begin(), events.end(), "image 2"), 1);
    EXPECT_TRUE(record.GetAddonTextFill().IsSupportedVersionsExist());
    EXPECT_NE(record.GetAddonTextFill().Description[0].Item.find("fortress"), std::string::npos);

    // The event tells that the part is there, while the sprite comes from a task of its own that
    // may need more steps.
    engine::Task<std::shared_ptr<engine::Sprite>> preview = record.GetPreviewImage();
    ASSERT_TRUE(StepUntil([&] { return preview.IsCompleted(); }));
    EXPECT_EQ(preview.Result()->Width(), 640.0f);
    // Picture 2 is the gallery's third.
    EXPECT_TRUE(ReadFile(cache / "pictures/sky-castle/3.jpg") ==
                ReadFile(fs::path(CATALOGUE_SOURCE_ASSETS_DIR) / "pictures/sky-castle/3.jpg"));

    EXPECT_EQ(Await(record.AddonLoader().Load()), LoadResult::Success);
    // Compared inside EXPECT_TRUE, so a mismatch does not print the whole binary file.
    EXPECT_TRUE(ReadFile(*record.AddonLoader().PathToLoadedFile()) ==
                ReadFile(fs::path(CATALOGUE_SOURCE_ASSETS_DIR) / "addons/sky-castle.mcaddon"));
}

TEST_F(AddonPageDataFromServerTest, PartsDamagedInTheCacheAreFetchedAgainInTheNextRun) {
    const AddonPageDataKeys keys = SkyCastle();
    // One key for each way of noticing damage: the name file is parsed, the preview decoded and
    // the addon's archive directory read.
    const std::vector<std::string> damagedKeys{std::string(keys.AddonNameFileKey()),
                                               std::string(keys.PreviewImageKey()),
                                               std::string(keys.AddonKey())};
    // Served from this test's own folder, so that the server's log tells its requests apart.
    for (const std::string& key : damagedKeys) {
        WriteFile(served / key, ReadFile(testserver::TestServer::Served() / "bucket" / key));
    }
    {
        // The first run fills the cache. Its record is gone before the files are damaged, so
        // nothing held in memory can hide the damage.
        AddonPageDataFromServer record(keys, RewardAdType::InterAd, Own());
        record.LoadAddonName();
        record.LoadPreviewImage();
        const engine::Task<LoadResult> addon = record.AddonLoader().Load();
        ASSERT_TRUE(StepUntil([&] {
            return record.IsAddonNameLoaded() && record.IsPreviewImageLoaded() &&
                   addon.IsCompleted();
        }));
    }
    // Damaged on disk in place: the sizes stay, so only parsing, decoding and the archive's
    // directory can tell.
    for (const std::string& key : damagedKeys) {
        // The last 64 and the first 8 bytes become 0xff. The minimum keeps both fills inside short
        // files: one of 5 bytes is overwritten from its first byte to its last.
        std::string bytes = ReadFile(cache / key);
        std::fill(bytes.end() - std::min<std::ptrdiff_t>(bytes.size(), 64), bytes.end(), '\xff');
        std::fill(bytes.begin(), bytes.begin() + std::min<std::ptrdiff_t>(bytes.size(), 8), '\xff');
        WriteFile(cache / key, bytes);
    }

    AddonPageDataFromServer record(keys, RewardAdType::InterAd, Own());
    record.LoadAddonName();
    record.LoadPreviewImage();
    const engine::Task<LoadResult> addon = record.AddonLoader().Load();
    ASSERT_TRUE(StepUntil([&] {
        return record.IsAddonNameLoaded() && record.IsPreviewImageLoaded() && addon.IsCompleted();
    }));
    EXPECT_EQ(addon.Result(), LoadResult::Success);
    EXPECT_EQ(record.GetAddonName().Name.front().Item, "Sky Castle");
    for (const std::string& key : damagedKeys) {
        // Success alone could come from a damaged file that was accepted, so the cached bytes are
        // compared with the served ones.
        EXPECT_TRUE(ReadFile(cache / key) == ReadFile(served / key)) << key;
        // Two full answers for each key: one for the first run and one for the second. A 304 in
        // the second run would bring no body and leave the damaged bytes in the cache.
        EXPECT_EQ(Answers("/files/" + TestName() + "/" + key, 200), 2) << key;
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AddonPageDataFromServerTest, AFailedPartIsRetriedUntilItArrives) {
    WriteFile(served / "name.json", R"({"Name": [{"Language": 10, "Item": "Late"}]})");
    // The preview is named here but not yet served, so its first attempts must fail.
    AddonPageDataKeys keys{"name.json", "preview.png", "description.json", {}, "addon.mcpack"};
    AddonPageDataFromServer record(keys, RewardAdType::InterAd, Own());
    int previews = 0;
    record.OnPreviewImageLoaded.Subscribe([&] { ++previews; });
    settleTransfers = true;

    record.LoadPreviewImage();
    // Two failed attempts: the first at once, the second after a second's wait.
    ASSERT_TRUE(
        StepUntil([&] { return engine::Time::UnscaledTimeSinceStart() > 1.5; }, 15.0, 0.05f));
    EXPECT_EQ(previews, 0);
    // At 1.5 seconds the attempts at about 0 and 1 second are over and the third, due at about 3,
    // is still to come and will find this file. Plain text will do, since the test looks for the
    // arrival and not for a picture.
    WriteFile(served / "preview.png", "picture bytes");

    ASSERT_TRUE(StepUntil([&] { return previews == 1; }, 15.0, 0.05f));
    // The third attempt comes two seconds after the second.
    EXPECT_GT(engine::Time::UnscaledTimeSinceStart(), 3.0);
    EXPECT_TRUE(record.IsPreviewImageLoaded());
}

TEST_F(AddonPageDataFromServerTest, ADamagedNameFileReadsAsAnEmptyNameAndIsLogged) {
    WriteFile(served / "name.json", "{ not json");
    AddonPageDataFromServer record({"name.json", "p", "d", {}, "a"}, RewardAdType::InterAd, Own());
    record.LoadAddonName();
    // A downloaded file counts as loaded even when it does not parse. Both lists then read as
    // empty, and asking for both still logs a single error.
    ASSERT_TRUE(StepUntil([&] { return record.IsAddonNameLoaded(); }));
    EXPECT_TRUE(record.GetAddonName().Name.empty());
    EXPECT_TRUE(record.GetAddonShortDescription().ShortDescription.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("name.json: not valid JSON"), std::string::npos) << errors[0];
}

TEST_F(AddonPageDataFromServerTest, TheStorageFillsWithRemoteRecordsThatLoadFiveAtATime) {
    // The callable always returns 7, so whatever the storage derives from it is the same in each
    // run.
    AddonPageDataStorage storage([] { return 7u; });
    // Starts without a cache folder, so the check after SetKeys can show that setting the keys
    // writes nothing, and the file count at the end starts from zero.
    fs::remove_all(Bucket().cacheFolder);
    storage.SetKeys(BucketRecords(), Bucket());
    // An assertion and not an expectation, because the code below reaches for records 0 to 5
    // without checking the size.
    ASSERT_EQ(storage.GetAddonPageData().size(), 24u);
    EXPECT_FALSE(fs::exists(Bucket().cacheFolder));

    // One call covers the next five records, 0 to 4. Record 5 is the first that must stay
    // unloaded, and five files under names/ confirm that no further name was fetched.
    storage.LoadPreviewInformationForNextAddonPageData();
    const auto& records = storage.GetAddonPageData();
    ASSERT_TRUE(StepUntil([&] {
        return std::all_of(records.begin(), records.begin() + 5,
                           [](const auto& record) { return record->IsPreviewInformationLoaded(); });
    }));
    EXPECT_FALSE(records[5]->IsPreviewInformationLoaded());
    EXPECT_EQ(FilesUnder(Bucket().cacheFolder / "names").size(), 5u);
    fs::remove_all(Bucket().cacheFolder);
}

}  // namespace
}  // namespace catalogue
