// The object list of the builder's bucket, fetched and parsed as start-up does.

#include "data/BucketObjectsLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/BucketData.h"
#include "tests/remote/RemoteFixture.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Helpers for comparing object lists and for serving lists made up by a test. A loader may put its
// records in an order of its own, so tests compare sorted keys unless the order itself is the
// point.
class BucketObjectsLoaderTest : public testserver::RemoteFixture {
protected:
    // Keeps the order of the records, which the shuffle checks depend on.
    static std::vector<std::string> NameKeys(const std::vector<AddonPageDataKeys>& records) {
        std::vector<std::string> keys;
        for (const AddonPageDataKeys& record : records) {
            keys.emplace_back(record.AddonNameFileKey());
        }
        return keys;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // An object list of records named after `names`.
    static std::string ListOf(const std::vector<std::string>& names) {
        // The list starts as "[", one character long, so the first record gets no comma and later
        // ones do. No names give "[]"; the name "a" gives one record with the keys names/a.json,
        // p, d and a.
        std::string list = "[";
        for (const std::string& name : names) {
            list += std::string(list.size() > 1 ? "," : "") + R"({"AddonNameFileKey":"names/)" +
                    name + R"(.json","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":")" +
                    name + R"("})";
        }
        return list + "]";
    }
    // Served with a time `seconds` later than now, so that no two versions share a second.
    void Serve(const std::vector<std::string>& names, int seconds) {
        const fs::path file = served / BucketObjectsLoader::BucketObjectsKey;
        WriteFile(file, ListOf(names));
        // HTTP dates count whole seconds, so a version from the same second as the last could pass
        // for unchanged. The tests use steps of 2 seconds.
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
    }
    // A refresh that does not end is reported here and then reads as Busy. Where a test expects
    // Busy, only this check reveals the timeout.
    CatalogueRefresh AwaitRefresh(const engine::Task<CatalogueRefresh>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); })) << "the refresh did not end";
        return task.IsCompleted() ? task.Result() : CatalogueRefresh::Busy;
    }
};

TEST_F(BucketObjectsLoaderTest, FetchesParsesAndShufflesTheListAndParsesItAgainOnASecondLoad) {
    BucketObjectsLoader loader(Bucket());
    std::vector<std::string> events;
    loader.OnLoadingStart().Subscribe([&] { events.push_back("start"); });
    loader.OnSuccessLoadEnd().Subscribe([&] { events.push_back("success"); });
    loader.OnLoadEnd().Subscribe(
        [&](LoadResult result) { events.push_back(std::string(LoadResultName(result))); });

    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    // The success event comes before the general end event, which carries the result's name.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "success", "Success"}));
    ASSERT_TRUE(loader.BucketObjects.has_value());
    // A copy, because the loads below fill BucketObjects anew.
    const std::vector<AddonPageDataKeys> first = *loader.BucketObjects;
    EXPECT_EQ(first.size(), 24u);
    const auto byName = [](const AddonPageDataKeys& a, const AddonPageDataKeys& b) {
        return a.AddonNameFileKey() < b.AddonNameFileKey();
    };

    // The same records again, in an order of their own (24! orders: equal ones would be chance).
    std::vector<std::vector<std::string>> orders = {NameKeys(first)};
    // Three more loads make four orders and four "start" events.
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
        orders.push_back(NameKeys(*loader.BucketObjects));
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 4);
    // The count includes orders[0] itself, so it is at least 1. It reaches 4 only if no load
    // changed the order; two or three equal orders still pass.
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders[0]), 4);
    // Sorting both lists by name key takes the shuffle out of the comparison and leaves only the
    // question of whether the records are the same.
    std::vector<AddonPageDataKeys> sorted = *loader.BucketObjects;
    std::vector<AddonPageDataKeys> sortedFirst = first;
    std::sort(sorted.begin(), sorted.end(), byName);
    std::sort(sortedFirst.begin(), sortedFirst.end(), byName);
    EXPECT_EQ(NameKeys(sorted), NameKeys(sortedFirst));
    EXPECT_EQ(sortedFirst.front().AddonNameFileKey(), "names/adventurer-backpacks.json");
    EXPECT_EQ(sortedFirst.front().ImageKeysCount(), 2u);
}

TEST_F(BucketObjectsLoaderTest, ALoadWhileOneRunsEndsWithInProgress) {
    BucketObjectsLoader loader(Bucket());
    std::vector<std::string> events;
    loader.OnLoadEnd().Subscribe(
        [&](LoadResult result) { events.push_back(std::string(LoadResultName(result))); });
    // Not awaited, so it is still running when the second Load is called.
    const engine::Task<LoadResult> first = loader.Load();
    EXPECT_EQ(Await(loader.Load()), LoadResult::InProgress);
    EXPECT_EQ(Await(first), LoadResult::Success);
    // The refused load raises the end event too. It comes first, because the running load still
    // needs further steps to finish.
    EXPECT_EQ(events, (std::vector<std::string>{"InProgress", "Success"}));
}

TEST_F(BucketObjectsLoaderTest, ADamagedListFailsAndIsFetchedAgainOnTheRestart) {
    // The JSON breaks off in the middle of a record: the download works, but the parsing fails.
    WriteFile(served / "objectsList.txt", R"([{"AddonNameFileKey": "names/a.json", )");
    BucketObjectsLoader loader(Own());

    EXPECT_EQ(Await(loader.Load()), LoadResult::UnknownError);
    EXPECT_FALSE(loader.IsLoaded());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("objectsList.txt: not valid JSON"), std::string::npos)
        << errors.back();
    // A cached list is taken at once by the next load, so a damaged one left here would keep the
    // loader from asking the server again.
    EXPECT_FALSE(fs::exists(cache / "objectsList.txt"));
    EXPECT_NE(Reports().find("not valid JSON"), std::string::npos);

    WriteFile(served / "objectsList.txt",
              R"([{"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d",
                   "AddonKey":"a"}, {"AddonKey": "../../escape"}])");
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    ASSERT_EQ(loader.BucketObjects->size(), 1u);
    // Records are counted from 0, so "record 1" is the second. It has no name key and is dropped
    // alone, without failing the list.
    EXPECT_NE(log.find("record 1: no AddonNameFileKey; record left out"), std::string::npos) << log;
}

TEST_F(BucketObjectsLoaderTest, AMissingListIsAConnectionError) {
    // This test serves no list and caches none, so the loader has nothing to fall back on.
    BucketObjectsLoader loader(Own());
    EXPECT_EQ(Await(loader.Load()), LoadResult::ConnectionError);
    EXPECT_FALSE(loader.BucketObjects.has_value());
}

TEST_F(BucketObjectsLoaderTest, AListThatDripsIsGivenUpAsAConnectionError) {
    BucketObjectsLoader loader(At("/drip-bucket"));
    const engine::Task<LoadResult> task = loader.Load();
    // The list's low-speed window and a margin for a busy machine.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); },
                          3.0 * static_cast<double>(BucketData::LowSpeedWindowSeconds)));
    EXPECT_EQ(task.Result(), LoadResult::ConnectionError);
    EXPECT_FALSE(loader.BucketObjects.has_value());
    // The part that did arrive must not be left under the list's key, where the next start would
    // take it for a complete list.
    EXPECT_FALSE(std::filesystem::exists(cache / "objectsList.txt"));
}

TEST_F(BucketObjectsLoaderTest, StartsFromACachedListAtOnceAndRefreshesItForTheNextStart) {
    const std::string record =
        R"({"AddonNameFileKey":"names/%s.json","PreviewImageKey":"p","DescriptionKey":"d",
            "AddonKey":"a"})";
    // Fills in the name by searching for "%s" in a copy of the template, so the template can be
    // used again.
    const auto listOf = [&](const std::string& name) {
        std::string text = record;
        text.replace(text.find("%s"), 2, name);
        return "[" + text + "]";
    };
    // The two lists name different records, so each check shows whether the cached or the served
    // one was used.
    WriteFile(served / BucketObjectsLoader::BucketObjectsKey, listOf("served"));

    // Nobody serves this bucket: the cached list is enough.
    WriteFile(cache / BucketObjectsLoader::BucketObjectsKey, listOf("cached"));
    BucketObjectsLoader offline(LoaderInFile::Place{"http://127.0.0.1:9/bucket", cache});
    const engine::Task<LoadResult> start = offline.Load();
    EXPECT_EQ(Await(start), LoadResult::Success);
    EXPECT_EQ(NameKeys(*offline.BucketObjects), std::vector<std::string>{"names/cached.json"});

    // Served: the start takes the cached list, the served one replaces it for the next start.
    BucketObjectsLoader online(Own());
    // Load ends with the cached list although the server has another; the newer one is fetched in
    // the background.
    EXPECT_EQ(Await(online.Load()), LoadResult::Success);
    EXPECT_EQ(NameKeys(*online.BucketObjects), std::vector<std::string>{"names/cached.json"});
    EXPECT_TRUE(StepUntil([&] {
        return ReadFile(cache / BucketObjectsLoader::BucketObjectsKey) == listOf("served");
    }));
    // A new loader on the same cache plays the next start and finds the list the background fetch
    // left there.
    BucketObjectsLoader next(Own());
    EXPECT_EQ(Await(next.Load()), LoadResult::Success);
    EXPECT_EQ(NameKeys(*next.BucketObjects), std::vector<std::string>{"names/served.json"});
}

TEST_F(BucketObjectsLoaderTest, ARefreshTellsAChangedListFromTheSameRecordsInAnotherOrder) {
    Serve({"a", "b", "c"}, 0);
    BucketObjectsLoader loader(Own());
    // A refresh compares with the list already loaded. Without one it ends with Busy, the same
    // answer as for a refresh asked for while another runs.
    EXPECT_EQ(AwaitRefresh(loader.Refresh()), CatalogueRefresh::Busy) << "nothing loaded yet";
    ASSERT_EQ(Await(loader.Load()), LoadResult::Success);
    const std::vector<std::string> shown = NameKeys(*loader.BucketObjects);

    EXPECT_EQ(AwaitRefresh(loader.Refresh()), CatalogueRefresh::Unchanged);
    // Same records, but a newer file in another order. This counts as unchanged, and the order
    // already shown must survive.
    Serve({"c", "a", "b"}, 2);
    EXPECT_EQ(AwaitRefresh(loader.Refresh()), CatalogueRefresh::Unchanged);
    EXPECT_EQ(NameKeys(*loader.BucketObjects), shown);

    // "d" takes the place of "b" and the number of records stays 3, so comparing sizes would miss
    // the change.
    Serve({"a", "d", "c"}, 4);
    // The task is kept and not awaited, so the next call meets a refresh that is still running.
    const engine::Task<CatalogueRefresh> refresh = loader.Refresh();
    EXPECT_EQ(AwaitRefresh(loader.Refresh()), CatalogueRefresh::Busy) << "one runs already";
    EXPECT_EQ(AwaitRefresh(refresh), CatalogueRefresh::Changed);
    EXPECT_EQ(Sorted(NameKeys(*loader.BucketObjects)),
              (std::vector<std::string>{"names/a.json", "names/c.json", "names/d.json"}));
    // The cache receives the list as served, with its records in the served order.
    EXPECT_EQ(ReadFile(cache / BucketObjectsLoader::BucketObjectsKey), ListOf({"a", "d", "c"}));
}

TEST_F(BucketObjectsLoaderTest, ARefreshCountsTheListTheBackgroundBroughtAndSaysWhenOffline) {
    WriteFile(cache / BucketObjectsLoader::BucketObjectsKey, ListOf({"cached"}));
    // The served list holds one record more than the cached one, so the size tells which of them
    // is shown.
    Serve({"cached", "served"}, 0);
    BucketObjectsLoader online(Own());
    ASSERT_EQ(Await(online.Load()), LoadResult::Success);
    EXPECT_EQ(NameKeys(*online.BucketObjects), std::vector<std::string>{"names/cached.json"});
    // Asked at once, while the background refresh may still run.
    EXPECT_EQ(AwaitRefresh(online.Refresh()), CatalogueRefresh::Changed);
    EXPECT_EQ(Sorted(NameKeys(*online.BucketObjects)),
              (std::vector<std::string>{"names/cached.json", "names/served.json"}));

    // Starts from the two-record list that the refresh above left in the cache.
    BucketObjectsLoader offline(LoaderInFile::Place{"http://127.0.0.1:9/bucket", cache});
    ASSERT_EQ(Await(offline.Load()), LoadResult::Success);
    // With no answer from the server the refresh says Offline and does not pass for Unchanged.
    EXPECT_EQ(AwaitRefresh(offline.Refresh()), CatalogueRefresh::Offline);
    EXPECT_EQ(offline.BucketObjects->size(), 2u) << "the list shown stays";
}

}  // namespace
}  // namespace catalogue
