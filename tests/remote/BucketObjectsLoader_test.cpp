// The object list of the builder's bucket, fetched and parsed as start-up does.

#include "data/BucketObjectsLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/BucketData.h"
#include "tests/remote/RemoteFixture.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

class BucketObjectsLoaderTest : public testserver::RemoteFixture {
protected:
    static std::vector<std::string> NameKeys(const std::vector<AddonPageDataKeys>& records) {
        std::vector<std::string> keys;
        for (const AddonPageDataKeys& record : records) {
            keys.emplace_back(record.AddonNameFileKey());
        }
        return keys;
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
    EXPECT_EQ(events, (std::vector<std::string>{"start", "success", "Success"}));
    ASSERT_TRUE(loader.BucketObjects.has_value());
    const std::vector<AddonPageDataKeys> first = *loader.BucketObjects;
    EXPECT_EQ(first.size(), 24u);
    const auto byName = [](const AddonPageDataKeys& a, const AddonPageDataKeys& b) {
        return a.AddonNameFileKey() < b.AddonNameFileKey();
    };

    // The same records again, in an order of their own (24! orders: equal ones would be chance).
    std::vector<std::vector<std::string>> orders = {NameKeys(first)};
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
        orders.push_back(NameKeys(*loader.BucketObjects));
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 4);
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders[0]), 4);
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
    const engine::Task<LoadResult> first = loader.Load();
    EXPECT_EQ(Await(loader.Load()), LoadResult::InProgress);
    EXPECT_EQ(Await(first), LoadResult::Success);
    EXPECT_EQ(events, (std::vector<std::string>{"InProgress", "Success"}));
}

TEST_F(BucketObjectsLoaderTest, ADamagedListFailsAndIsFetchedAgainOnTheRestart) {
    WriteFile(served / "objectsList.txt", R"([{"AddonNameFileKey": "names/a.json", )");
    BucketObjectsLoader loader(Own());

    EXPECT_EQ(Await(loader.Load()), LoadResult::UnknownError);
    EXPECT_FALSE(loader.IsLoaded());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("objectsList.txt: not valid JSON"), std::string::npos)
        << errors.back();
    EXPECT_FALSE(fs::exists(cache / "objectsList.txt"));
    EXPECT_NE(Reports().find("not valid JSON"), std::string::npos);

    WriteFile(served / "objectsList.txt",
              R"([{"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d",
                   "AddonKey":"a"}, {"AddonKey": "../../escape"}])");
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    ASSERT_EQ(loader.BucketObjects->size(), 1u);
    EXPECT_NE(log.find("record 1: no AddonNameFileKey; record left out"), std::string::npos) << log;
}

TEST_F(BucketObjectsLoaderTest, AMissingListIsAConnectionError) {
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
    EXPECT_FALSE(std::filesystem::exists(cache / "objectsList.txt"));
}

TEST_F(BucketObjectsLoaderTest, StartsFromACachedListAtOnceAndRefreshesItForTheNextStart) {
    const std::string record =
        R"({"AddonNameFileKey":"names/%s.json","PreviewImageKey":"p","DescriptionKey":"d",
            "AddonKey":"a"})";
    const auto listOf = [&](const std::string& name) {
        std::string text = record;
        text.replace(text.find("%s"), 2, name);
        return "[" + text + "]";
    };
    WriteFile(served / BucketObjectsLoader::BucketObjectsKey, listOf("served"));

    // Nobody serves this bucket: the cached list is enough.
    WriteFile(cache / BucketObjectsLoader::BucketObjectsKey, listOf("cached"));
    BucketObjectsLoader offline(LoaderInFile::Place{"http://127.0.0.1:9/bucket", cache});
    const engine::Task<LoadResult> start = offline.Load();
    EXPECT_EQ(Await(start), LoadResult::Success);
    EXPECT_EQ(NameKeys(*offline.BucketObjects), std::vector<std::string>{"names/cached.json"});

    // Served: the start takes the cached list, the served one replaces it for the next start.
    BucketObjectsLoader online(Own());
    EXPECT_EQ(Await(online.Load()), LoadResult::Success);
    EXPECT_EQ(NameKeys(*online.BucketObjects), std::vector<std::string>{"names/cached.json"});
    EXPECT_TRUE(StepUntil([&] {
        return ReadFile(cache / BucketObjectsLoader::BucketObjectsKey) == listOf("served");
    }));
    BucketObjectsLoader next(Own());
    EXPECT_EQ(Await(next.Load()), LoadResult::Success);
    EXPECT_EQ(NameKeys(*next.BucketObjects), std::vector<std::string>{"names/served.json"});
}

}  // namespace
}  // namespace catalogue
