/*
 * Checks that Subscriptions ties handlers on an Event to the life of the holder. Handlers added
 * through it stop hearing once it is cleared or destroyed, and either side may go first.
 */
#include "engine/core/Subscriptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

struct Listener {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

TEST(SubscriptionsTest, EndWithTheirHolder) {
    Event<int> event;
    Listener listener;
    {
        Subscriptions subscriptions;
        subscriptions.Add(event, &listener, &Listener::Hear);
        subscriptions.Add(event, [&](int value) { listener.heard.push_back(-value); });
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(listener.heard, (std::vector<int>{1, -1}));
    EXPECT_TRUE(event.IsEmpty());
}

// The same method of the same listener is subscribed twice, once directly and once through the
// holder. Clearing must take away the holder's alone, so 3 is heard once and not twice or never.
TEST(SubscriptionsTest, ClearEndsOnlyTheirOwnSubscriptionOfAHandler) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    Subscriptions subscriptions;
    subscriptions.Add(event, &listener, &Listener::Hear);
    subscriptions.Clear();
    EXPECT_TRUE(subscriptions.IsEmpty());
    event.Raise(3);
    EXPECT_EQ(listener.heard, (std::vector<int>{3}));
}

TEST(SubscriptionsTest, AnEventDestroyedFirstIsSkipped) {
    Listener listener;
    Subscriptions subscriptions;
    auto event = std::make_unique<Event<int>>();
    subscriptions.Add(*event, &listener, &Listener::Hear);
    event.reset();
    subscriptions.Clear();  // must not touch the freed event
    EXPECT_TRUE(listener.heard.empty());
}

TEST(SubscriptionsTest, AHandlerMayClearItsOwnListDuringARaise) {
    Event<int> event;
    Listener listener;
    Subscriptions subscriptions;
    // This handler runs first and removes the second one while the event is still being raised.
    // The listener must miss 4 from that very raise as well as 5 from the next.
    subscriptions.Add(event, [&](int) { subscriptions.Clear(); });
    subscriptions.Add(event, &listener, &Listener::Hear);
    event.Raise(4);
    event.Raise(5);
    EXPECT_TRUE(listener.heard.empty());
}

}  // namespace
}  // namespace engine
