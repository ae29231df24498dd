/*
 * Steps coroutine tasks through hand-driven frames and checks when they resume, what they return
 * and how they end. Small coroutines suspend on frame waits, delays or hand-built awaiters and
 * write to logs and flags owned by the test body. The fixture's frame loop resumes waits held by
 * the shared scheduler, while two tests use a scheduler of their own. That shared scheduler and
 * the clock outlive a single test, so the fixture resets them around each one. Worker results
 * arrive through the main-thread queue, so those tests drain it until the task completes.
 */
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Awaiters.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/UnhandledExceptions.h"
#include "tests/support/PollUntil.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Sets a flag when the coroutine frame holding it is destroyed.
struct Probe {
    bool* destroyed;
    ~Probe() { *destroyed = true; }
};

// Wraps a bare awaiter in a task so that its outcome can be read from a handle. The awaiter is
// taken by value and therefore lives in the coroutine frame while it is suspended.
Task<void> Await(TaskScheduler::Awaiter wait) {
    co_await wait;
}

Task<void> LogAroundNextFrame(std::vector<std::string>* log) {
    log->push_back("start");
    co_await NextFrame();
    log->push_back("resumed");
}

Task<int> ValueAfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    co_return value;
}

Task<int> FailAfterFrame() {
    co_await NextFrame();
    throw std::runtime_error("inner failed");
}

// The await binds tighter than the plus, so 1 is added to the awaited value. An exception from
// inner leaves through the await and becomes the outcome of this task.
Task<int> AddOne(Task<int> inner) {
    co_return co_await inner + 1;
}

// The co_return is never reached, but it makes this function a coroutine: the exception is stored
// in the task instead of being thrown at the caller.
Task<void> FailNow() {
    throw std::runtime_error("nobody looked");
    co_return;
}

// The flag is set only when inner ends normally; a fault or cancellation leaves at the await.
Task<void> Then(Task<void> inner, bool* ran) {
    co_await inner;
    *ran = true;
}

// The cancellation is caught inside the coroutine, so the task completes normally with a string
// and does not count as cancelled.
Task<std::string> DelayOutcome(CancellationToken token) {
    try {
        co_await Delay(1000ms, token);
        co_return "finished";
    } catch (const OperationCancelled&) {
        co_return "cancelled";
    }
}

// The probe exists before the suspension, so destroyed is set whether the frame finishes or is
// torn down while waiting. The resumed flag tells the two apart.
Task<void> WaitOn(TaskScheduler::Awaiter wait, bool* destroyed, bool* resumed) {
    Probe probe{destroyed};
    co_await wait;
    *resumed = true;
}

Task<void> Record(TaskScheduler::Awaiter wait, std::vector<int>* log, int id) {
    co_await wait;
    log->push_back(id);
}

// The second awaiter is built only after the first has resumed, that is, in the middle of a tick.
// For id 1 the log gets 1 and then 10.
Task<void> RecordTwice(TaskScheduler& scheduler, std::vector<int>* log, int id) {
    co_await TaskScheduler::Awaiter(scheduler, [] { return true; }, {});
    log->push_back(id);
    co_await TaskScheduler::Awaiter(scheduler, [] { return true; }, {});
    log->push_back(id * 10);
}

// The thread check runs after the await, so it reports where the coroutine was resumed, while the
// awaited id reports where the work ran.
Task<bool> ResumedOnMainThread(Task<std::thread::id> work, std::thread::id* workerId) {
    *workerId = co_await work;
    co_return MainThread::IsCurrent();
}

class Blinker : public Lifetime {
public:
    // The loop has no exit, so the frame can end only by being destroyed from outside. Each resume
    // writes to a member, which is why it must not happen once the Blinker is deleted.
    Task<void> Blink(int* resumes, bool* frameDestroyed) {
        Probe probe{frameDestroyed};
        while (true) {
            co_await NextFrame();
            ++_blinks;
            *resumes = _blinks;
        }
    }

private:
    int _blinks = 0;
};

class Page : public Lifetime {
public:
    Task<void> ShowWhenLoaded(Task<int> load, int* shown) {
        _value = co_await load;
        *shown = _value;
    }

private:
    int _value = 0;
};

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::SetCurrent();
        Time::Reset();
    }
    void TearDown() override {
        // A test may finish with waits still pending, as the one on the soonest wait does. Without
        // this the next test would inherit them.
        TaskScheduler::Instance().Clear();
        Time::Reset();
    }
    // A quarter second is exact in binary, so four default frames add up to exactly one second and
    // a test can name the frame in which a wait ends.
    void Frames(int count, float delta = 0.25f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(delta);
        }
    }

    Scene scene;
    // Built from scene, so it has to be declared after it.
    FrameLoop loop{scene};
};

TEST_F(TaskTest, BodyRunsSynchronouslyUntilItsFirstSuspension) {
    std::vector<std::string> log;
    Task<void> task = LogAroundNextFrame(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_NO_THROW(task.Result());
}

TEST_F(TaskTest, AwaitingATaskGivesItsValue) {
    // The inner task needs two frames. In the second one it returns 41 and the outer task finishes
    // in that same frame with 42.
    Task<int> task = AddOne(ValueAfterFrames(2, 41));
    Frames(1);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::logic_error);
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingAFailedTaskRethrowsItsException) {
    Task<int> task = AddOne(FailAfterFrame());
    Frames(1);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(
        {
            try {
                // The inner try checks the message and rethrows, so that EXPECT_THROW can still
                // check the type.
                task.Result();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "inner failed");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(TaskTest, CompletedTasksAreAwaitedWithoutSuspending) {
    // The awaited task is already complete, so AddOne runs to its end inside the call and no frame
    // has to be stepped.
    EXPECT_EQ(AddOne(Task<int>::FromResult(1)).Result(), 2);
    auto failed = AddOne(Task<int>::FromException(std::make_exception_ptr(std::out_of_range("x"))));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_NE(failed.Exception(), nullptr);
    EXPECT_TRUE(Task<void>::FromResult().IsCompleted());
}

TEST_F(TaskTest, UnobservedFaultIsReportedWhenTheLastHandleGoes) {
    std::vector<std::string> reported;
    UnhandledExceptions::SetReporter(
        [&](const std::exception& exception) { reported.push_back(exception.what()); });
    Log::SetEchoToStandardError(false);
    {
        Task<void> task = FailNow();
        // Both handles share one failed task, so a single report is expected when the second of
        // them goes out of scope.
        Task<void> copy = task;
    }
    {
        Task<void> observed = FailNow();
        // Reading the exception counts as observing it, so this failure is not reported.
        EXPECT_NE(observed.Exception(), nullptr);
    }
    {
        CancellationTokenSource source;
        // Cancelled before the delay begins, so the task is cancelled without a frame. A
        // cancellation is not reported as a fault either.
        source.Cancel();
        Task<void> cancelled = Await(Delay(10ms, source.Token()));
        EXPECT_TRUE(cancelled.IsCancelled());
    }
    // The reporter captures a local by reference and must be removed before the test returns.
    UnhandledExceptions::SetReporter(nullptr);
    Log::SetEchoToStandardError(true);
    EXPECT_EQ(reported, (std::vector<std::string>{"nobody looked"}));
}

TEST_F(TaskTest, ScaledWaitHoldsAtTimeScaleZeroWhileUnscaledRuns) {
    Time::SetTimeScale(0.0f);
    Task<void> scaled = Await(WaitSeconds(1.0f));
    Task<void> unscaled = Await(WaitSecondsUnscaled(1.0f));
    // One second takes four frames of 0.25 s. The scaled wait gains nothing from the first four
    // and needs four more once the scale is back at 1.
    Frames(3);
    EXPECT_FALSE(unscaled.IsCompleted());
    Frames(1);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    Time::SetTimeScale(1.0f);
    Frames(3);
    EXPECT_FALSE(scaled.IsCompleted());
    Frames(1);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, TheSchedulerSaysWhenTheSoonestWaitEnds) {
    TaskScheduler& scheduler = TaskScheduler::Instance();
    EXPECT_EQ(scheduler.SecondsUntilNextResume(), std::nullopt) << "nothing waits";
    Task<void> unscaled = Await(WaitSecondsUnscaled(2.0f));
    // The fallback of -1 turns a missing value into a failed comparison instead of an exception.
    EXPECT_DOUBLE_EQ(scheduler.SecondsUntilNextResume().value_or(-1), 2.0);
    Frames(1);  // a quarter of a second
    EXPECT_DOUBLE_EQ(scheduler.SecondsUntilNextResume().value_or(-1), 1.75);
    Time::SetTimeScale(2.0f);
    Task<void> scaled = Await(WaitSeconds(1.0f));
    EXPECT_DOUBLE_EQ(scheduler.SecondsUntilNextResume().value_or(-1), 0.5)
        << "a second of game time passes in half a second at double speed";
    Time::SetTimeScale(0.0f);
    // The scaled wait drops out of the answer, which leaves the unscaled one with 2.0 - 0.25 =
    // 1.75 s.
    EXPECT_DOUBLE_EQ(scheduler.SecondsUntilNextResume().value_or(-1), 1.75)
        << "a wait frozen at time scale 0 never comes due";
    Task<void> polled = Await(NextFrame());
    EXPECT_EQ(scheduler.SecondsUntilNextResume(), 0.0) << "a polled wait needs every frame";
    Time::SetTimeScale(1.0f);
}

TEST_F(TaskTest, CancelledDelayThrowsIntoTheAwaitingCoroutine) {
    CancellationTokenSource source;
    // Two waiters share one token. The first catches the exception and completes with a value; the
    // second lets it escape and ends as cancelled, not faulted.
    Task<std::string> caught = DelayOutcome(source.Token());
    Task<void> uncaught = Await(Delay(1000ms, source.Token()));
    Frames(1);
    source.Cancel();
    EXPECT_FALSE(caught.IsCompleted()) << "resumes during the next tick";
    Frames(1);
    ASSERT_TRUE(caught.IsCompleted());
    EXPECT_EQ(caught.Result(), "cancelled");
    EXPECT_TRUE(uncaught.IsCancelled());
    EXPECT_FALSE(uncaught.IsFaulted());
    EXPECT_THROW(uncaught.Result(), OperationCancelled);
}

TEST_F(TaskTest, CoroutineOfADeadOwnerIsDestroyedNotResumed) {
    auto blinker = std::make_unique<Blinker>();
    int resumes = 0;
    bool frameDestroyed = false;
    bool followerRan = false;
    Task<void> blink = blinker->Blink(&resumes, &frameDestroyed);
    Task<void> follower = Then(blink, &followerRan);
    Frames(2);
    EXPECT_EQ(resumes, 2);
    blinker.reset();
    // The follower has no owner of its own; it is cancelled purely because the task it awaits was
    // abandoned.
    Frames(1);
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(frameDestroyed);
    EXPECT_TRUE(blink.IsCancelled());
    EXPECT_TRUE(follower.IsCancelled()) << "waiting for an abandoned task abandons the waiter";
    EXPECT_FALSE(followerRan);
    EXPECT_EQ(TaskScheduler::Instance().WaitingCount(), 0u);
}

TEST_F(TaskTest, DeadOwnerStopsTheAwaiterButNotTheTaskItAwaits) {
    auto page = std::make_unique<Page>();
    int shown = 0;
    // The load needs two frames and the page dies after the first. The load still yields 7, but
    // nothing is written to shown.
    Task<int> load = ValueAfterFrames(2, 7);
    Task<void> show = page->ShowWhenLoaded(load, &shown);
    Frames(1);
    page.reset();
    Frames(1);
    EXPECT_EQ(load.Result(), 7);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(show.IsCancelled());
}

TEST_F(TaskTest, BindToAddsAnOwner) {
    auto owner = std::make_unique<Lifetime>();
    // Await is a free function without an owner, so the owner is attached after the coroutine has
    // already suspended.
    Task<void> task = Await(NextFrame()).BindTo(owner->Watch());
    owner.reset();
    Frames(1);
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(TaskTest, DestroyingASchedulerDestroysWaitersWithoutResumingThem) {
    auto scheduler = std::make_unique<TaskScheduler>();
    bool destroyed = false;
    bool resumed = false;
    Task<void> task =
        WaitOn(TaskScheduler::Awaiter(*scheduler, [] { return true; }, {}), &destroyed, &resumed);
    scheduler.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(TaskTest, TickResumesInWaitingOrderAndDefersWaitsBegunDuringIt) {
    TaskScheduler scheduler;
    bool open = false;
    std::vector<int> log;
    Task<void> twice = RecordTwice(scheduler, &log, 1);
    Task<void> gated = Record(TaskScheduler::Awaiter(scheduler, [&] { return open; }, {}), &log, 2);
    Task<void> ready = Record(TaskScheduler::Awaiter(scheduler, [] { return true; }, {}), &log, 3);
    // Waiter 1 logs and waits again, 2 is held by its gate and 3 logs. The new wait of 1 is ready
    // at once, yet it is left for the next tick, where it comes after 2 because it began later.
    scheduler.Tick();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    open = true;
    scheduler.Tick();
    EXPECT_EQ(log, (std::vector<int>{1, 3, 2, 10}));
}

TEST_F(TaskTest, ConditionExceptionIsThrownIntoTheWaiter) {
    // The explicit bool is needed because a body that only throws would be deduced as void.
    Task<void> task = Await(WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); }));
    Frames(1);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

// Drains the main-thread queue until the task completes, giving the worker a moment each round.
template <class T>
void DrainUntilCompleted(const Task<T>& task) {
    testwait::PollUntil([&] { return task.IsCompleted(); },
                        [] { MainThreadDispatcher::Instance().Drain(); });
}

TEST_F(TaskTest, RunOnWorkerCompletesOnTheMainThread) {
    std::thread::id workerId;
    Task<bool> onMain =
        ResumedOnMainThread(RunOnWorker([] { return std::this_thread::get_id(); }), &workerId);
    DrainUntilCompleted(onMain);
    ASSERT_TRUE(onMain.IsCompleted());
    EXPECT_TRUE(onMain.Result());
    // The id is stored by the coroutine after its await, on the main thread, so it can be read
    // here once the task has completed.
    EXPECT_NE(workerId, std::this_thread::get_id());
}

TEST_F(TaskTest, RunOnWorkerPassesTheWorkersException) {
    Task<void> task = RunOnWorker([] { throw std::runtime_error("parse failed"); });
    DrainUntilCompleted(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

class Ticker : public Component {
public:
    explicit Ticker(std::vector<std::string>* log) : _log(log) {}

protected:
    // The first part of Run executes inside this call, up to its first wait. The optional stays
    // empty until then.
    void Start() override { _run.emplace(Run()); }
    void Update() override { _log->push_back("update"); }

private:
    Task<void> Run() {
        while (true) {
            co_await NextFrame();
            _log->push_back("resumed");
        }
    }

    std::vector<std::string>* _log;
    std::optional<Task<void>> _run;
};

TEST_F(TaskTest, FrameLoopDrainsPostedWorkAndResumesComponentCoroutinesAfterUpdate) {
    std::vector<std::string> log;
    GameObject& object = scene.CreateObject("ticker");
    object.AddComponent<Ticker>(&log);
    MainThreadDispatcher::Instance().Post([&] { log.push_back("posted"); });
    Frames(2);
    // The wait begun in Start does not end in the frame that began it, so the first resume comes
    // in frame two, after that frame's update.
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "update", "update", "resumed"}));
    scene.Destroy(object);
    Frames(2);
    // The object lives until the end of the frame that destroys it, so its coroutine runs once
    // more.
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "update", "update", "resumed", "resumed"}));
    EXPECT_EQ(TaskScheduler::Instance().WaitingCount(), 0u);
}

}  // namespace
}  // namespace engine
