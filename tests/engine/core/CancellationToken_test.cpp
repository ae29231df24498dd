/*
 * Checks that cancelling a source reaches the tokens taken from it and their copies, and runs the
 * registered callbacks once, in order, on the thread that calls Cancel. A registration object
 * keeps its callback registered, so the tests hold it in a variable until Cancel.
 */
#include "engine/core/CancellationToken.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(CancellationTokenTest, CancelSetsTheFlagOnEveryCopyAndThrows) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    CancellationToken copy = token;
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(copy.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(copy.ThrowIfCancellationRequested(), OperationCancelled);
    EXPECT_STREQ(OperationCancelled().what(), "operation was cancelled");
    EXPECT_FALSE(CancellationToken{}.IsCancellationRequested());
}

TEST(CancellationTokenTest, CallbacksRunOnceInOrderUnlessUnregistered) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    auto first = source.Token().Register([&] { log.push_back("first"); });
    std::optional<CancellationRegistration> dropped =
        source.Token().Register([&] { log.push_back("dropped"); });
    auto last = source.Token().Register([&] { log.push_back("last"); });
    // Destroying the registration withdraws its callback before the cancellation.
    dropped.reset();
    source.Cancel();
    // The second Cancel must not run the callbacks again.
    source.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));

    auto late = source.Token().Register([&] { log.push_back("late"); });
    EXPECT_EQ(log.back(), "late") << "registering after cancellation runs the callback at once";
}

TEST(CancellationTokenTest, CallbackRunsOnTheCancellingThread) {
    CancellationTokenSource source;
    std::thread::id ranOn;
    auto registration = source.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    std::thread canceller([&] { source.Cancel(); });
    // Read before the join, because a joined thread reports the empty id.
    auto cancellerId = canceller.get_id();
    canceller.join();
    EXPECT_EQ(ranOn, cancellerId);
}

}  // namespace
}  // namespace engine
