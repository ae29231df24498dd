/*
 * Shows the loading page on a real stack and pool, with a loader whose events are raised by hand,
 * and checks what the page displays for each of them. SetUp registers the pool and creator before
 * the page is shown, then runs enough frames for it to appear. From there a test calls Load,
 * raises progress or an end result, and reads the bar and the visibility of the texts and the
 * restart button.
 */
#include "app/StartLoadingPage.h"

#include <gtest/gtest.h>

#include "app/LoadingBar.h"
#include "app/StartLoadingPageCreator.h"
#include "app/StartLoadingPagePool.h"
#include "app/framework/CanvasCreator.h"
#include "app/framework/CanvasPool.h"
#include "app/framework/PageStack.h"
#include "app/views/StartLoadingPageView.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "loading/ILoader.h"

namespace catalogue {
namespace {

// A loader whose events the test raises by hand.
class ScriptedLoader : public ILoader {
public:
    // Counts calls to Load, which is how a test sees that the restart button started another load.
    int loads = 0;
    engine::Event<>& OnLoadingStart() override { return _start; }
    engine::Event<int>& OnProgressUpdate() override { return _progress; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _end; }
    engine::Event<>& OnSuccessLoadEnd() override { return _success; }
    bool IsLoading() const override { return false; }
    bool IsLoaded() const override { return false; }
    // Raises the start event synchronously and returns an already completed task. The outcome of a
    // load reaches the page only when a test raises the end event.
    engine::Task<LoadResult> Load() override {
        ++loads;
        _start.Raise();
        return engine::Task<LoadResult>::FromResult(LoadResult::InProgress);
    }
    void Cancel() override {}

private:
    engine::Event<> _start;
    engine::Event<int> _progress;
    engine::Event<LoadResult> _end;
    engine::Event<> _success;
};

class StartLoadingPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::GameObject& canvases = scene.CreateObject("Canvases");
        auto* canvasPool = canvases.AddComponent<CanvasPool>();
        canvases.AddComponent<CanvasCreator>();
        engine::GameObject& pool = scene.CreateObject("StartLoadingPagePool");
        pool.AddComponent<StartLoadingPagePool>()->canvasPool = canvasPool;
        pool.AddComponent<StartLoadingPageCreator>()->pageTemplate = StartLoadingPageViewTemplate();
        loop.AddHook(engine::FramePhase::AfterUpdate, [] {
            engine::TweenManager::Instance().Tick(engine::Time::DeltaTime(),
                                                  engine::Time::UnscaledDeltaTime());
        });
        // Shown only after the pool and creator exist, as the page takes its view from them.
        page = std::make_shared<StartLoadingPage>(stack, loader);
        stack.ShowPageLast(page);
        // Twenty frames of 0.05 make one simulated second for the opening transition.
        Pump(20);
    }

    // The page leaves the stack before the tweens are killed, so a closing transition started here
    // does not carry over into the next test.
    void TearDown() override {
        stack.RemoveFromStack(0, stack.Count());
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().Tick(0.0f, 0.0f);
    }

    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.Step(0.05f);
        }
    }

    // Needs the view to exist in the scene, since the result is dereferenced without a check.
    engine::GameObject& View() { return *scene.Find("StartLoadingPage"); }
    bool Shown(const char* name) { return View().Find(name)->ActiveInHierarchy(); }
    float Bar() { return View().Find("LoadingBar")->GetComponent<engine::Slider>()->Value(); }

    engine::Scene scene;
    engine::FrameLoop loop{scene};
    PageStack stack;
    // Declared before the page, which is built with it, so the page is destroyed first and the
    // loader is still there at that time.
    ScriptedLoader loader;
    std::shared_ptr<StartLoadingPage> page;
};

TEST_F(StartLoadingPageTest, ProgressSetsTheBarToTheFraction) {
    loader.Load();
    // Progress arrives as a whole percentage and the slider holds a fraction, so 50 must read as
    // 0.5; both ends of the range are included.
    for (const auto& [percent, value] : {std::pair{0, 0.0f}, {50, 0.5f}, {100, 1.0f}}) {
        loader.OnProgressUpdate().Raise(percent);
        EXPECT_FLOAT_EQ(Bar(), value) << percent;
    }
}

TEST_F(StartLoadingPageTest, SuccessWithoutProgressLeavesTheBarAndHidesTheLoadingText) {
    // Read instead of assumed, since the test is about the bar not moving and not about where it
    // starts.
    const float before = Bar();
    loader.Load();
    EXPECT_TRUE(Shown("LoadingText"));
    loader.OnLoadEnd().Raise(LoadResult::Success);
    EXPECT_FLOAT_EQ(Bar(), before);
    EXPECT_FALSE(Shown("LoadingText"));
    EXPECT_FALSE(Shown("FailedText"));
    EXPECT_FALSE(Shown("RestartButton"));
}

TEST_F(StartLoadingPageTest, EveryFailureShowsTheFailureAndARestartThatLoadsAgain) {
    // The rounds share one page, so each failure also has to display properly after the previous
    // failure and restart.
    for (LoadResult failure : {LoadResult::Cancel, LoadResult::ConnectionError,
                               LoadResult::DiskFull, LoadResult::UnknownError}) {
        loader.Load();
        loader.OnProgressUpdate().Raise(30);
        loader.OnLoadEnd().Raise(failure);
        EXPECT_TRUE(Shown("FailedText")) << LoadResultName(failure);
        EXPECT_TRUE(Shown("RestartButton"));
        EXPECT_FALSE(Shown("LoadingText"));

        // Taken after the Load at the top of the round, so the difference of one comes from the
        // button alone.
        const int loadsBefore = loader.loads;
        // Raises the click event itself, so this checks the page's handler and not the pointer
        // input.
        View().Find("RestartButton")->GetComponent<engine::Button>()->OnClick.Raise();
        EXPECT_EQ(loader.loads, loadsBefore + 1);
        EXPECT_TRUE(Shown("LoadingText"));
        EXPECT_FALSE(Shown("FailedText"));
        // The bar keeps its value until the restarted load reports progress.
        EXPECT_FLOAT_EQ(Bar(), 0.3f);
    }
}

TEST_F(StartLoadingPageTest, TheBackKeyDoesNotCloseThePage) {
    loader.Load();
    loader.OnLoadEnd().Raise(LoadResult::ConnectionError);
    page->OnEscape();
    // Gives a closing transition time to finish, so a page that was merely slow to leave would be
    // noticed.
    Pump(20);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_TRUE(Shown("RestartButton"));
}

TEST_F(StartLoadingPageTest, ADisposedPageIsNoLongerCalledByTheLoader) {
    // The order matters: the page leaves the stack, the frames let its transition end, and
    // dropping the last reference held here comes before the loader speaks again. A subscription
    // left behind would then reach a page that is no longer shown.
    stack.RemoveFromStack(0, stack.Count());
    Pump(20);
    page.reset();
    loader.Load();
    loader.OnLoadEnd().Raise(LoadResult::ConnectionError);
    // The failure raised above must not bring a view back into the scene.
    EXPECT_EQ(scene.Find("StartLoadingPage"), nullptr);
}

}  // namespace
}  // namespace catalogue
