// The remote start path against the builder's bucket: the start loading page over the list's
// loader, then the storage filled before the list is shown; a missing list leaves the page's
// restart, which succeeds once the list is there.

#include "app/ServerStartPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/StartLoadingPage.h"
#include "app/StartLoadingPageCreator.h"
#include "app/StartLoadingPagePool.h"
#include "app/framework/CanvasCreator.h"
#include "app/framework/CanvasPool.h"
#include "app/framework/PageStack.h"
#include "app/views/StartLoadingPageView.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "loading/HttpDownload.h"
#include "tests/remote/RemoteFixture.h"

namespace catalogue {
namespace {

// Builds the little of the app that ServerStartPath needs: pools and creators for canvases and the
// loading page, a page stack and an empty storage. A test calls StartFrom with a place on the
// server and steps frames until `started` completes.
class ServerStartPathTest : public testserver::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        engine::GameObject& canvases = scene.CreateObject("Canvases");
        auto* canvasPool = canvases.AddComponent<CanvasPool>();
        canvases.AddComponent<CanvasCreator>();
        engine::GameObject& pool = scene.CreateObject("StartLoadingPagePool");
        pool.AddComponent<StartLoadingPagePool>()->canvasPool = canvasPool;
        pool.AddComponent<StartLoadingPageCreator>()->pageTemplate = StartLoadingPageViewTemplate();
    }

    void TearDown() override {
        // The order matters: the pages leave the stack and their tweens are killed while the path
        // still lives, then the path goes, and the fixture's own teardown comes last.
        stack.RemoveFromStack(0, stack.Count());
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
        // The page used the path's loader until here.
        path.reset();
        RemoteFixture::TearDown();
    }

    void StepFrames(int frames) {
        // The condition is checked before each frame, so a count of 30 is refused thirty times and
        // met at the next check, after exactly 30 frames, unless the time limit of StepUntil comes
        // first.
        int left = frames;
        StepUntil([&] { return left-- <= 0; });
    }

    void StartFrom(LoaderInFile::Place place) {
        // The callback notes the storage's size at the moment the list is shown. A list shown too
        // early would leave a 0 in `menus`.
        path = std::make_unique<ServerStartPath>(
            stack, storage, [this] { menus.push_back(storage.GetAddonPageData().size()); },
            std::move(place));
        started = path->Start();
    }

    // Declared before the path, as the storage is, so that both are destroyed after it.
    PageStack stack;
    AddonPageDataStorage storage{[] { return 11u; }};
    std::unique_ptr<ServerStartPath> path;
    // A finished task as the starting value; StartFrom replaces it.
    engine::Task<void> started = engine::Task<void>::FromResult();
    // What the storage held each time the list was shown.
    std::vector<std::size_t> menus;
};

TEST_F(ServerStartPathTest, FillsTheStorageAndThenShowsTheList) {
    const std::filesystem::path partial = HttpDownload::PrivateFolder(cache) / "partial";
    testfiles::WriteFile(partial / ".download-0123456789ab.part", "left by a killed run");
    // In the cache every name is a key's, even one that looks like a temporary file's.
    testfiles::WriteFile(cache / "pictures/.download-0123456789ab.part", "a key's object");
    StartFrom(Bucket());
    // No frame has been stepped yet, so the page must be on the stack as soon as Start returns.
    ASSERT_EQ(stack.Count(), 1);
    EXPECT_NE(dynamic_cast<StartLoadingPage*>(stack.Top().get()), nullptr);

    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
    // One entry of 24 says two things: the list was shown once, and the storage was already full
    // by then.
    EXPECT_EQ(menus, std::vector<std::size_t>{24});
    EXPECT_EQ(storage.GetAddonPageData().size(), 24u);
    // The same file name was planted in two places. In the cache it survives; in the private
    // partial folder the start has swept it away.
    EXPECT_EQ(FilesUnder(cache), (std::vector<std::filesystem::path>{
                                     "objectsList.txt", "pictures/.download-0123456789ab.part"}));
    EXPECT_TRUE(FilesUnder(partial).empty());
}

TEST_F(ServerStartPathTest, AMissingListShowsTheRestartWhichLoadsTheListOnceItIsThere) {
    StartFrom(Own());
    // The task completes although the list is missing; trying again is left to the button.
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
    // Gives the page some frames to bring up its restart button.
    StepFrames(30);
    EXPECT_TRUE(menus.empty());
    EXPECT_TRUE(storage.GetAddonPageData().empty());
    engine::GameObject* restart = scene.Find("StartLoadingPage")->Find("RestartButton");
    ASSERT_NE(restart, nullptr);
    ASSERT_TRUE(restart->ActiveInHierarchy());

    // This folder is served live, so the next request finds the list without a restart of the
    // server.
    testfiles::WriteFile(served / "objectsList.txt",
                         R"([{"AddonNameFileKey":"n","PreviewImageKey":"p","DescriptionKey":"d",
                              "AddonKey":"a"}])");
    // Raises the button's event directly, with no pointer input.
    restart->GetComponent<engine::Button>()->OnClick.Raise();
    ASSERT_TRUE(StepUntil([&] { return !menus.empty(); }));
    EXPECT_EQ(menus, std::vector<std::size_t>{1});
}

TEST_F(ServerStartPathTest, TheFilledStorageRefreshesFromTheBucketUntilThePathIsGone) {
    // Writes one record for each letter: "ab" gives records with the keys a and b. A comma goes in
    // front once the text is longer than the opening bracket.
    const auto list = [](const std::string& keys) {
        std::string text = "[";
        for (char key : keys) {
            text += std::string(text.size() > 1 ? "," : "") + R"({"AddonNameFileKey":"n)" + key +
                    R"(","PreviewImageKey":"p","DescriptionKey":"d","AddonKey":")" + key + R"("})";
        }
        return text + "]";
    };
    const std::filesystem::path servedList = served / "objectsList.txt";
    testfiles::WriteFile(servedList, list("ab"));
    // Refreshing becomes possible through the path, so an untouched storage cannot do it.
    EXPECT_FALSE(storage.CanRefresh());
    StartFrom(Own());
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }));
    ASSERT_TRUE(storage.CanRefresh());
    // Held across the refresh, to show that replacing the records does not empty one still in use.
    const std::shared_ptr<AddonPageData> held = storage.GetAddonPageData().front();
    const int generation = storage.Generation();
    // Any index but 0 would do; the refresh must set it back, since it counted into the old list.
    storage.SetAddonPageDataIndexToStartLoad(2);

    testfiles::WriteFile(servedList, list("abc"));
    // HTTP dates count whole seconds. Two seconds ahead, the new list cannot carry the same date
    // as the first, even when both are written at once.
    std::filesystem::last_write_time(
        servedList, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(2));
    const engine::Task<CatalogueRefresh> refresh = storage.Refresh();
    // True before any frame is stepped, so a caller can see at once that a refresh is under way.
    EXPECT_TRUE(storage.IsRefreshing());
    ASSERT_TRUE(StepUntil([&] { return refresh.IsCompleted(); }));
    EXPECT_EQ(refresh.Result(), CatalogueRefresh::Changed);
    EXPECT_FALSE(storage.IsRefreshing());
    EXPECT_EQ(storage.GetAddonPageData().size(), 3u);
    EXPECT_NE(storage.Generation(), generation);
    EXPECT_EQ(storage.AddonPageDataIndexToStartLoad(), 0);
    EXPECT_FALSE(held->AddonKey().empty()) << "a record held elsewhere stays whole";
    EXPECT_EQ(menus.size(), 1u) << "a refresh shows no list of its own";

    // Once the path is destroyed, the storage must no longer offer a refresh through it.
    path.reset();
    EXPECT_FALSE(storage.CanRefresh());
}

}  // namespace
}  // namespace catalogue
