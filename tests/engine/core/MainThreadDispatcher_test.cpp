/*
 * Checks a queue that takes work from other threads and runs it on the thread that calls Drain.
 * Post stores the work and calls the wake handler, if one is set, and Drain runs what was waiting
 * when it began. Work posted meanwhile stays for the next Drain, and an exception goes to the
 * reporter without stopping the rest.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/UnhandledExceptions.h"

namespace engine {
namespace {

TEST(MainThreadDispatcherTest, WorkPostedFromAnotherThreadRunsOnTheDrainingThread) {
    MainThreadDispatcher dispatcher;
    // A default id stands for no thread, so it shows that the work has not run yet.
    std::thread::id ranOn;
    std::thread([&] { dispatcher.Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id{}) << "nothing runs before the drain";
    dispatcher.Drain();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// A window resting until something happens is woken by work posted from any thread.
TEST(MainThreadDispatcherTest, EveryPostWakesAndThePendingWorkShows) {
    MainThreadDispatcher dispatcher;
    std::atomic<int> wakes{0};
    dispatcher.SetWakeHandler([&] { ++wakes; });
    EXPECT_FALSE(dispatcher.HasPending());
    std::thread([&] {
        dispatcher.Post([] {});
        dispatcher.Post([] {});
    }).join();
    EXPECT_EQ(wakes, 2);
    EXPECT_TRUE(dispatcher.HasPending());
    dispatcher.Drain();
    EXPECT_FALSE(dispatcher.HasPending());
    // An empty handler turns waking off, and posting must still work without one.
    dispatcher.SetWakeHandler({});
    dispatcher.Post([] {});
    EXPECT_EQ(wakes, 2);
}

TEST(MainThreadDispatcherTest, WorkPostedDuringADrainRunsInTheNextDrain) {
    MainThreadDispatcher dispatcher;
    std::vector<std::string> log;
    dispatcher.Post([&] {
        log.push_back("first");
        // If this ran in the same drain, work that posts itself again would never let Drain
        // return.
        dispatcher.Post([&] { log.push_back("reposted"); });
    });
    dispatcher.Post([&] { log.push_back("second"); });
    dispatcher.Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    dispatcher.Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "reposted"}));
}

TEST(MainThreadDispatcherTest, ExceptionIsReportedAndTheDrainGoesOn) {
    MainThreadDispatcher dispatcher;
    std::vector<std::string> reported;
    UnhandledExceptions::SetReporter(
        [&](const std::exception& exception) { reported.push_back(exception.what()); });
    Log::SetEchoToStandardError(false);
    bool laterRan = false;
    dispatcher.Post([] { throw std::runtime_error("posted work failed"); });
    dispatcher.Post([&] { laterRan = true; });
    dispatcher.Drain();
    // The reporter is shared by the whole program and refers to a local vector, so it has to be
    // removed before the test ends.
    UnhandledExceptions::SetReporter(nullptr);
    Log::SetEchoToStandardError(true);
    EXPECT_EQ(reported, (std::vector<std::string>{"posted work failed"}));
    EXPECT_TRUE(laterRan);
}

}  // namespace
}  // namespace engine
