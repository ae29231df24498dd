// Remote records whose parts lie in the cache from an earlier run: shown at once whatever the
// network does, replaced when the download brings another copy, and no failure told for them.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/AddonPageDataFromServer.h"
#include "data/ObjectsList.h"
#include "engine/core/Time.h"
#include "tests/remote/RemoteFixture.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Offers one known record, an address that cannot be reached, and helpers that load four parts and
// count their events. Each test first fills the cache through one record object, then makes a
// second one on the same cache, which plays the part of the next run.
class AddonPageDataCachedCopyTest : public testserver::RemoteFixture {
protected:
    // Searches by name key, so the tests do not depend on the record's position in the list. A
    // missing record throws here instead of failing later in a less obvious place.
    static AddonPageDataKeys SkyCastle() {
        for (const AddonPageDataKeys& keys :
             ObjectsList::Parse(
                 ReadFile(testserver::TestServer::Served() / "bucket/objectsList.txt"))
                 .Records) {
            if (keys.AddonNameFileKey() == "names/sky-castle.json") {
                return keys;
            }
        }
        throw std::runtime_error("no sky-castle in the bucket");
    }

    // Nobody listens on the discard port: every request fails at once.
    LoaderInFile::Place Unreachable() const { return {"http://127.0.0.1:9/bucket", cache}; }

    // Counts each part's events; the first gallery picture stands for the gallery.
    struct Events {
        int name = 0;
        int preview = 0;
        int description = 0;
        int image = 0;
    };

    // The handlers keep a reference to `events`, so the counters must stay in place for as long as
    // the record can raise events. Call this before loading, or early arrivals go uncounted.
    static void Follow(AddonPageDataFromServer& record, Events& events) {
        record.OnAddonNameLoaded.Subscribe([&events] { ++events.name; });
        record.OnPreviewImageLoaded.Subscribe([&events] { ++events.preview; });
        record.OnAddonTextFillLoaded.Subscribe([&events] { ++events.description; });
        record.OnImageLoaded.Subscribe([&events](int) { ++events.image; });
    }

    // Only starts the loads. The parts arrive while the test steps, so callers wait with
    // PagePartsLoaded.
    static void LoadPageParts(AddonPageDataFromServer& record) {
        record.LoadAddonName();
        record.LoadPreviewImage();
        record.LoadAddonTextFill();
        record.LoadImage(0);
    }

    static bool PagePartsLoaded(const AddonPageDataFromServer& record) {
        return record.IsAddonNameLoaded() && record.IsPreviewImageLoaded() &&
               record.IsAddonTextFillLoaded() && record.IsImageLoaded(0);
    }

    // The parts of the first run, in the cache.
    void CacheFromTheBucket() {
        // The record ends with this function and only its files remain. A failed assertion leaves
        // just this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        AddonPageDataFromServer record(SkyCastle(), RewardAdType::InterAd, Bucket());
        LoadPageParts(record);
        ASSERT_TRUE(StepUntil([&] { return PagePartsLoaded(record); }));
    }

    // Steps until the picture's task ends. On a timeout it gives 0, which matches no expected
    // width, and does not ask the unfinished task for a result.
    float PictureWidth(engine::Task<std::shared_ptr<engine::Sprite>> picture) {
        EXPECT_TRUE(StepUntil([&] { return picture.IsCompleted(); }));
        return picture.IsCompleted() ? picture.Result()->Width() : 0.0f;
    }
};

TEST_F(AddonPageDataCachedCopyTest, CachedPartsShowAtOnceAndStayWhileTheBucketCannotBeReached) {
    ASSERT_NO_FATAL_FAILURE(CacheFromTheBucket());
    // Same cache, but an address that never answers: whatever shows can only come from the first
    // run's files.
    AddonPageDataFromServer record(SkyCastle(), RewardAdType::InterAd, Unreachable());
    Events events;
    Follow(record, events);

    LoadPageParts(record);
    EXPECT_FALSE(record.IsAddonNameLoaded()) << "the copy is read on a worker thread";
    ASSERT_TRUE(StepUntil([&] { return PagePartsLoaded(record); }));
    EXPECT_EQ(record.GetAddonName().Name.front().Item, "Sky Castle");
    EXPECT_EQ(record.GetAddonShortDescription().ShortDescription.size(), 2u);
    EXPECT_NE(record.GetAddonTextFill().Description[0].Item.find("fortress"), std::string::npos);
    // The widths tell the pictures apart: 640 for the preview, 960 for the first gallery picture.
    EXPECT_EQ(PictureWidth(record.GetPreviewImage()), 640.0f);
    EXPECT_EQ(PictureWidth(record.GetImage(0)), 960.0f);

    // Past the failed first attempts and into the retries.
    settleTransfers = true;
    // Attempts wait one second, then two, so 2.5 seconds from here take in at least one retry.
    const double from = engine::Time::UnscaledTimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return engine::Time::UnscaledTimeSinceStart() > from + 2.5; }, 15.0,
                          0.05f));
    // Shows that requests were made and failed. Without it the checks below would also pass for a
    // record that never asked the server.
    EXPECT_NE(log.find("127.0.0.1:9"), std::string::npos) << "no attempt failed:\n" << log;
    EXPECT_TRUE(PagePartsLoaded(record));
    EXPECT_FALSE(record.NextRetryTime()) << "a part shown from the cache is no failure to tell";
    EXPECT_EQ(record.GetAddonName().Name.front().Item, "Sky Castle");
    EXPECT_EQ(PictureWidth(record.GetPreviewImage()), 640.0f);
    // Still one event for each part: neither the failures nor the retries announce the cached copy
    // again.
    EXPECT_EQ(events.name, 1);
    EXPECT_EQ(events.preview, 1);
    EXPECT_EQ(events.description, 1);
    EXPECT_EQ(events.image, 1);
}

TEST_F(AddonPageDataCachedCopyTest, ACopyTheServerKeepsRaisesNoSecondEvent) {
    ASSERT_NO_FATAL_FAILURE(CacheFromTheBucket());
    const AddonPageDataKeys keys = SkyCastle();
    AddonPageDataFromServer record(keys, RewardAdType::InterAd, Bucket());
    Events events;
    Follow(record, events);

    LoadPageParts(record);
    // Answer 304 means "not modified", so one for each key shows that the server was asked and
    // confirmed the cached copy.
    ASSERT_TRUE(StepUntil([&] {
        return Answers("/bucket/" + std::string(keys.AddonNameFileKey()), 304) == 1 &&
               Answers("/bucket/" + std::string(keys.PreviewImageKey()), 304) == 1 &&
               Answers("/bucket/" + std::string(keys.DescriptionKey()), 304) == 1 &&
               Answers("/bucket/" + std::string(keys.ImageKey(0)), 304) == 1;
    }));
    // The condition is never true, so this simply keeps stepping for 0.3 seconds and gives a wrong
    // second event time to appear. The result is a timeout by design and is ignored.
    StepUntil([] { return false; }, 0.3);

    EXPECT_TRUE(PagePartsLoaded(record));
    EXPECT_EQ(events.name, 1);
    EXPECT_EQ(events.preview, 1);
    EXPECT_EQ(events.description, 1);
    EXPECT_EQ(events.image, 1);
}

TEST_F(AddonPageDataCachedCopyTest, ANewerObjectReplacesTheCopyShownFromTheCache) {
    const AddonPageDataKeys keys = SkyCastle();
    const std::string nameKey(keys.AddonNameFileKey());
    const std::string previewKey(keys.PreviewImageKey());
    // The first run's copies, older than the bucket's objects: a 960-wide gallery picture stands
    // in for the preview.
    WriteFile(served / nameKey, R"({"Name": [{"Language": 10, "Item": "Old name"}]})");
    WriteFile(served / previewKey,
              ReadFile(fs::path(CATALOGUE_SOURCE_ASSETS_DIR) / "pictures/sky-castle/1.jpg"));
    // 24 * 365 * 10 hours is ten years, which leaves no doubt that the bucket's own objects are
    // the newer ones.
    for (const std::string& key : {nameKey, previewKey}) {
        fs::last_write_time(served / key,
                            fs::last_write_time(served / key) - std::chrono::hours(24 * 365 * 10));
    }
    {
        // The scope ends this record once both old parts are cached, so the next one has only the
        // files to start from.
        AddonPageDataFromServer first(keys, RewardAdType::InterAd, Own());
        first.LoadAddonName();
        first.LoadPreviewImage();
        ASSERT_TRUE(
            StepUntil([&] { return first.IsAddonNameLoaded() && first.IsPreviewImageLoaded(); }));
    }

    // The bucket answers a quarter of a second late: the cached copies come first.
    AddonPageDataFromServer record(keys, RewardAdType::InterAd, At("/slow-bucket"));
    std::vector<std::string> names;
    // Each event stores the task it finds at that moment. The old picture can therefore still be
    // measured after the new one has taken its place.
    std::vector<engine::Task<std::shared_ptr<engine::Sprite>>> pictures;
    record.OnAddonNameLoaded.Subscribe(
        [&] { names.push_back(record.GetAddonName().Name.front().Item); });
    record.OnPreviewImageLoaded.Subscribe([&] { pictures.push_back(record.GetPreviewImage()); });
    record.LoadAddonName();
    record.LoadPreviewImage();

    // Two events for each part are expected: the first for the cached copy, the second for the
    // download that replaces it.
    ASSERT_TRUE(StepUntil([&] { return names.size() == 2 && pictures.size() == 2; }));
    EXPECT_EQ(names, (std::vector<std::string>{"Old name", "Sky Castle"}));
    EXPECT_EQ(PictureWidth(pictures[0]), 960.0f);
    EXPECT_EQ(PictureWidth(pictures[1]), 640.0f);
    EXPECT_EQ(record.GetAddonName().Name.front().Item, "Sky Castle");
    EXPECT_EQ(PictureWidth(record.GetPreviewImage()), 640.0f);
}

TEST_F(AddonPageDataCachedCopyTest, ADamagedCachedCopyIsNotShownAndItsFailureIsTold) {
    ASSERT_NO_FATAL_FAILURE(CacheFromTheBucket());
    const AddonPageDataKeys keys = SkyCastle();
    // Both files still exist under their keys, so the record finds a copy and can reject it only
    // by its content.
    WriteFile(cache / std::string(keys.AddonNameFileKey()), "{ not json");
    WriteFile(cache / std::string(keys.PreviewImageKey()), "no picture");
    AddonPageDataFromServer record(keys, RewardAdType::InterAd, Unreachable());
    Events events;
    Follow(record, events);

    record.LoadAddonName();
    record.LoadPreviewImage();
    // With nothing shown for these parts, the failed download does set a retry time, unlike in the
    // test where good copies were on show.
    ASSERT_TRUE(StepUntil([&] { return record.NextRetryTime().has_value(); }));
    StepUntil([] { return false; }, 0.3);

    EXPECT_FALSE(record.IsAddonNameLoaded());
    EXPECT_FALSE(record.IsPreviewImageLoaded());
    // Neither counter can be negative, so a sum of 0 means that both events stayed away.
    EXPECT_EQ(events.name + events.preview, 0);
}

}  // namespace
}  // namespace catalogue
