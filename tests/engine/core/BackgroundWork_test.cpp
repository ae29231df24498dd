// A frame that waits for the work of other threads: it waits until each piece has handed its
// result over, and gives up at its limit on work that does not end.

#include "engine/core/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Awaiters.h"
#include "engine/core/MainThread.h"
#include "engine/core/MainThreadDispatcher.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Generous: only a fault makes a wait that should succeed reach it.
constexpr std::chrono::milliseconds SafetyLimit = 30s;

TEST(BackgroundWorkTest, TheWaitEndsOnceTheWorkReleasesItsScope) {
    std::atomic<bool> finished{false};
    // The scope is made in the capture, on this thread and before the worker starts. Made inside
    // the worker, it could come too late, and the wait would find nothing to wait for.
    std::thread worker([&, running = BackgroundWork::Scope()] {
        std::this_thread::sleep_for(20ms);
        finished = true;
    });
    EXPECT_TRUE(BackgroundWork::WaitUntilIdle(SafetyLimit));
    EXPECT_TRUE(finished);
    worker.join();
}

TEST(BackgroundWorkTest, WorkStillRunningAtTheLimitEndsTheWaitUnfinished) {
    // The optional lets the test end the scope at a line of its choosing.
    std::optional<BackgroundWork::Scope> running;
    running.emplace();
    EXPECT_FALSE(BackgroundWork::WaitUntilIdle(10ms));
    running.reset();
    EXPECT_TRUE(BackgroundWork::WaitUntilIdle(0ms));
}

TEST(BackgroundWorkTest, ACopyCountsAgainAndAMovedFromScopeNoLonger) {
    std::optional<BackgroundWork::Scope> first;
    first.emplace();
    std::optional<BackgroundWork::Scope> copy(*first);
    first.reset();
    EXPECT_FALSE(BackgroundWork::WaitUntilIdle(0ms)) << "the copy still runs";
    // Only the moved-to scope counts from here on. If the emptied one counted down as well, the
    // reset below would end the wait too early.
    std::optional<BackgroundWork::Scope> moved(std::move(*copy));
    copy.reset();
    EXPECT_FALSE(BackgroundWork::WaitUntilIdle(0ms)) << "the moved-to scope still runs";
    moved.reset();
    EXPECT_TRUE(BackgroundWork::WaitUntilIdle(0ms));
}

// Transfers have a count of their own: WaitUntilIdle passes at once while one is open, and
// WaitForTransfers does not.
TEST(BackgroundWorkTest, ATransferIsNoWorkTheFramesWaitFor) {
    std::optional<BackgroundWork::TransferScope> transfer;
    transfer.emplace();
    EXPECT_TRUE(BackgroundWork::WaitUntilIdle(0ms));
    EXPECT_FALSE(BackgroundWork::WaitForTransfers(10ms));
    std::optional<BackgroundWork::TransferScope> moved(std::move(*transfer));
    transfer.reset();
    EXPECT_FALSE(BackgroundWork::WaitForTransfers(0ms)) << "the moved-to scope still runs";
    moved.reset();
    EXPECT_TRUE(BackgroundWork::WaitForTransfers(0ms));
}

TEST(BackgroundWorkTest, AWorkersResultIsWaitingForTheMainThreadOnceTheWaitEnds) {
    MainThread::SetCurrent();
    Task<int> task = RunOnWorker([] {
        std::this_thread::sleep_for(20ms);
        return 7;
    });
    // The end of the wait means that the result has been queued, not delivered. Drain then runs
    // what is queued on this thread and completes the task, so the two must come in this order.
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(SafetyLimit));
    MainThreadDispatcher::Instance().Drain();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

}  // namespace
}  // namespace engine
