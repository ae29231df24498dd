/*
 * Checks the wrapper that starts a failed load again after a growing wait. Engine time is stepped
 * by hand, so a minute of waiting costs no real minute. The fixture hands a ScriptedLoader to the
 * wrapper and keeps a raw pointer to it: a test fills its results, calls Load() on the wrapper and
 * runs frames with RunFor(). The events are taken from the wrapper, so they show what it forwards,
 * while the start times come from the inner loader.
 */
#include "loading/LoaderInFileWithRestartOnError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Awaiters.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

namespace catalogue {
namespace {

// A file loader whose loads end with scripted results, each after one frame; it records the
// engine time at which every load started.
class ScriptedLoader final : public ILoaderInFile, public engine::Lifetime {
public:
    engine::Event<>& OnLoadingStart() override { return _onLoadingStart; }
    engine::Event<int>& OnProgressUpdate() override { return _onProgressUpdate; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _onLoadEnd; }
    engine::Event<>& OnSuccessLoadEnd() override { return _onSuccessLoadEnd; }
    bool IsLoading() const override { return _isLoading; }
    bool IsLoaded() const override { return _path.has_value(); }
    const std::optional<std::filesystem::path>& PathToLoadedFile() const override { return _path; }
    // With no load running this leaves no request behind, so a later load is not cancelled by it.
    void Cancel() override { _cancelRequested = _isLoading; }

    // The two early returns raise no event and record no start, so starts counts real attempts
    // only.
    engine::Task<LoadResult> Load() override {
        if (_isLoading) {
            co_return LoadResult::InProgress;
        }
        if (IsLoaded()) {
            co_return LoadResult::Success;
        }
        _isLoading = true;
        starts.push_back(engine::Time::UnscaledTimeSinceStart());
        _onLoadingStart.Raise();
        _onProgressUpdate.Raise(50);
        co_await engine::NextFrame();
        // Once the script is used up every load fails with ConnectionError, so a test that sets no
        // results gets failures without end.
        LoadResult result = results.empty() ? LoadResult::ConnectionError : results.front();
        if (!results.empty()) {
            results.pop_front();
        }
        // A cancel wins over the scripted result, which has already been taken from the queue by
        // then.
        if (_cancelRequested) {
            result = LoadResult::Cancel;
        }
        // The flags are cleared before the events, so a handler that calls Load() is not answered
        // with InProgress.
        _isLoading = false;
        _cancelRequested = false;
        if (result == LoadResult::Success) {
            // Stays set for good: every later Load() returns Success at once.
            _path = "/cache/file";
            _onSuccessLoadEnd.Raise();
        }
        _onLoadEnd.Raise(result);
        co_return result;
    }

    std::deque<LoadResult> results;
    std::vector<double> starts;

private:
    engine::Event<> _onLoadingStart;
    engine::Event<int> _onProgressUpdate;
    engine::Event<LoadResult> _onLoadEnd;
    engine::Event<> _onSuccessLoadEnd;
    std::optional<std::filesystem::path> _path;
    bool _isLoading = false;
    bool _cancelRequested = false;
};

class LoaderInFileWithRestartOnErrorTest : public ::testing::Test {
protected:
    LoaderInFileWithRestartOnErrorTest() {
        engine::MainThread::SetCurrent();
        // Engine time is shared by the whole process; the reset keeps earlier tests from affecting
        // the clock here.
        engine::Time::Reset();
        auto scripted = std::make_unique<ScriptedLoader>();
        // Taken before ownership moves to the wrapper, and valid only as long as the wrapper keeps
        // its inner loader.
        inner = scripted.get();
        loader = std::make_unique<LoaderInFileWithRestartOnError>(std::move(scripted));
        loader->OnLoadingStart().Subscribe([this] { events.push_back("start"); });
        loader->OnProgressUpdate().Subscribe(
            [this](int percent) { events.push_back(std::to_string(percent)); });
        loader->OnSuccessLoadEnd().Subscribe([this] { events.push_back("success"); });
        loader->OnLoadEnd().Subscribe([this](LoadResult result) {
            events.push_back("end " + std::string(LoadResultName(result)));
        });
    }
    // A restart may still be waiting when a test ends. Clearing the scheduler here drops it before
    // the loader and the events are destroyed.
    ~LoaderInFileWithRestartOnErrorTest() override { engine::TaskScheduler::Instance().Clear(); }

    // Steps the clock in tenths of a second.
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest step instead of cutting off, so 3.2 seconds gives 32
        // steps.
        for (int step = 0; step < static_cast<int>(seconds * 10.0 + 0.5); ++step) {
            _frames.Step(0.1f);
        }
    }

    // Seconds between the end of each failed attempt (one frame after its start) and the next.
    std::vector<int> Waits() const {
        std::vector<int> waits;
        for (std::size_t i = 1; i < inner->starts.size(); ++i) {
            // The 0.1 is the frame the attempt took and the 0.5 rounds: starts 1.1 s apart give
            // 1.5, cut to 1.
            waits.push_back(static_cast<int>(inner->starts[i] - inner->starts[i - 1] - 0.1 + 0.5));
        }
        return waits;
    }

    ScriptedLoader* inner = nullptr;
    std::unique_ptr<LoaderInFileWithRestartOnError> loader;
    std::vector<std::string> events;

private:
    engine::Scene _scene;
    engine::FrameLoop _frames{_scene};
};

TEST_F(LoaderInFileWithRestartOnErrorTest, WaitsDoubleUpToTheLongestWaitWhileFailuresGoOn) {
    loader->Load();
    // The waits add up to 95 s. The extra second covers the one frame that each of the seven
    // failed attempts takes, so the eighth start falls inside the run.
    RunFor(1 + 2 + 4 + 8 + 16 + 32 + 32 + 1);
    EXPECT_EQ(Waits(), (std::vector<int>{1, 2, 4, 8, 16, 32, 32}));
    // Every attempt raises its own events, forwarded in order.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 6),
              (std::vector<std::string>{"start", "50", "end ConnectionError", "start", "50",
                                        "end ConnectionError"}));
}

TEST_F(LoaderInFileWithRestartOnErrorTest, ASuccessEndsTheRestartsAndResetsTheWait) {
    inner->results = {LoadResult::InternalError, LoadResult::DiskFull, LoadResult::Success};
    loader->Load();
    RunFor(10);
    EXPECT_EQ(Waits(), (std::vector<int>{1, 2}));
    EXPECT_EQ(events.back(), "end Success");
    EXPECT_EQ(events[events.size() - 2], "success");
    // The two failures had doubled the wait twice; without the reset, a later failure would start
    // from a longer wait.
    EXPECT_EQ(loader->CooldownBeforeNextRequest(), 1);
    EXPECT_EQ(loader->PathToLoadedFile(), std::filesystem::path("/cache/file"));
}

TEST_F(LoaderInFileWithRestartOnErrorTest, CancelDuringALoadStopsTheRestartsAndResetsTheWait) {
    inner->results = {LoadResult::ConnectionError, LoadResult::ConnectionError};
    loader->Load();
    RunFor(3.2);  // two failures: the next wait is 4 s
    // The attempts start at about 0, 1.1 and 3.2 s, so the third is still running when Cancel() is
    // called.
    ASSERT_EQ(inner->starts.size(), 3u);
    loader->Cancel();
    // Longer than the longest wait of 32 s, so a restart that was still scheduled would show.
    RunFor(40);
    EXPECT_EQ(inner->starts.size(), 3u);
    EXPECT_EQ(events.back(), "end Cancel");
    EXPECT_EQ(loader->CooldownBeforeNextRequest(), 1);
}

TEST_F(LoaderInFileWithRestartOnErrorTest,
       CancelWhileWaitingCancelsNothingAndTheAttemptStillStarts) {
    loader->Load();
    // The first attempt has failed after one frame and the next is due at about 1.1 s, so no load
    // is running for Cancel() to stop.
    RunFor(0.5);
    loader->Cancel();
    RunFor(1);
    EXPECT_EQ(inner->starts.size(), 2u);
}

TEST_F(LoaderInFileWithRestartOnErrorTest,
       ALoadWhileWaitingStartsAtOnceAndTheScheduledOneAddsNothing) {
    inner->results = {LoadResult::ConnectionError, LoadResult::Success};
    loader->Load();
    RunFor(0.3);
    loader->Load();
    RunFor(0.1);
    EXPECT_EQ(inner->starts.size(), 2u);
    // Runs past the moment of the scheduled attempt, at about 1.1 s. It finds the file already
    // loaded, so it neither starts a load nor raises an event.
    RunFor(5);
    EXPECT_EQ(inner->starts.size(), 2u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 2);
}

}  // namespace
}  // namespace catalogue
