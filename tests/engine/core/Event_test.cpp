/*
 * Checks the order in which an event calls its handlers and what happens when handlers change the
 * event while it is being raised. Handlers are removed either by the token that Subscribe returns
 * or by object and method together. Most handlers write to the log of the fixture, so its content
 * shows who ran and in which order. Raise belongs on the main thread, which the fixture declares
 * before each test.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + "other" + std::to_string(value)); }
};

struct DerivedListener : Listener {};

class EventTest : public ::testing::Test {
protected:
    // Makes the thread running the test the main thread, since debug builds refuse a Raise from
    // another one.
    void SetUp() override { MainThread::SetCurrent(); }

    std::vector<std::string> log;
    Event<int> event;
};

TEST_F(EventTest, RaisesInSubscriptionOrder) {
    Listener a{&log, "a"};
    event.Subscribe([&](int value) { log.push_back("lambda" + std::to_string(value)); });
    event.Subscribe(&a, &Listener::OnValue);
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda3", "a3"}));
}

TEST_F(EventTest, UnsubscribeByIdentityRemovesOnlyTheMostRecentMatch) {
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnOther);

    // Subscribed are a, b, a and a's other method. The search goes from the end, so the third
    // entry goes and a1 still comes before b1.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "aother1"}));
    EXPECT_EQ(event.Count(), 3u);

    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValue);  // nothing left to match: ignored
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "aother2"}));
}

TEST_F(EventTest, MethodOfABaseMatchesThroughTheDerivedObject) {
    DerivedListener d;
    d.log = &log;
    d.name = "d";
    // OnValue is declared in Listener, so this expression is a pointer to a Listener member even
    // when named through DerivedListener. Both calls must therefore find the same entry.
    event.Subscribe(&d, &DerivedListener::OnValue);
    event.Unsubscribe(&d, &Listener::OnValue);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(EventTest, TokenUnsubscribeCountAndClear) {
    auto first = event.Subscribe([&](int) { log.push_back("first"); });
    event.Subscribe([&](int) { log.push_back("second"); });
    EXPECT_EQ(event.Count(), 2u);
    event.Unsubscribe(first);
    // A token already used and a default one match nothing and are ignored.
    event.Unsubscribe(first);
    event.Unsubscribe(Event<int>::Subscription{});
    event.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
    event.Clear();
    EXPECT_TRUE(event.IsEmpty());
    event.Raise(0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventTest, SubscribeDuringRaiseRunsFromTheNextRaise) {
    event.Subscribe([&](int) {
        log.push_back("outer");
        // Each raise subscribes one more handler. The second raise logs "added" once, since the
        // handler it adds itself has to wait for a third.
        event.Subscribe([&](int) { log.push_back("added"); });
    });
    event.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    log.clear();
    event.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "added"}));
}

TEST_F(EventTest, HandlerRemovedDuringRaiseIsNotCalled) {
    // Captured by reference, as the token exists only after the later Subscribe call. The third
    // handler reaches its own token through a shared pointer for the same reason.
    Event<int>::Subscription second;
    event.Subscribe([&](int) {
        log.push_back("first");
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int) { log.push_back("second"); });
    auto self = std::make_shared<Event<int>::Subscription>();
    *self = event.Subscribe([&, self](int) {
        log.push_back("self");
        event.Unsubscribe(*self);  // removing the running handler is safe
    });
    event.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, HandlerExceptionReachesTheRaiserAndLeavesTheEventUsable) {
    event.Subscribe([](int value) {
        if (value == 1) {
            throw std::runtime_error("handler failed");
        }
    });
    event.Subscribe([&](int value) { log.push_back(std::to_string(value)); });
    // The throw ends this raise, so the second handler never sees 1 and the log holds only "2".
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"2"}));
}

TEST_F(EventTest, HandlerMayDestroyTheEvent) {
    auto owned = std::make_unique<Event<>>();
    // The event is destroyed while its own Raise is still running. Raise may not touch the event
    // after that, and the handlers left are skipped.
    owned->Subscribe([&] { owned.reset(); });
    owned->Subscribe([&] { log.push_back("after"); });
    owned->Raise();
    EXPECT_EQ(owned, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, RaiseOffTheMainThreadFailsInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    bool threw = false;
    std::thread([&] {
        // Caught inside the thread, because an exception leaving a thread function ends the
        // program. The join makes it fine to read the plain bool afterwards.
        try {
            event.Raise(0);
        } catch (const std::logic_error&) {
            threw = true;
        }
    }).join();
    EXPECT_TRUE(threw);
#endif
}

}  // namespace
}  // namespace engine
