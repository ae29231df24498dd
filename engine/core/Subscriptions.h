#pragma once
// Subscriptions that end themselves: everything added is unsubscribed when the list is cleared or
// destroyed, so its holder (a page, a view) hears nothing after it has gone. An event destroyed
// first is skipped. Each subscription is removed by its own identity, so the same handler added
// elsewhere stays. Main thread only.

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"

namespace engine {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args>
    void Add(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
        const auto subscription = event.Subscribe(std::move(handler));
        _ends.push_back(
            {event.Watch(), [&event, subscription] { event.Unsubscribe(subscription); }});
    }

    template <class T, class... Args>
    void Add(Event<Args...>& event, std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        Add(event, [object, method](Args... args) { (object->*method)(args...); });
    }

    // Newest first, the reverse of how they were made.
    void Clear() {
        std::vector<End> ends = std::move(_ends);
        _ends.clear();
        for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
            if (it->event.IsAlive()) {
                it->unsubscribe();
            }
        }
    }

    bool IsEmpty() const { return _ends.empty(); }

private:
    struct End {
        LifetimeWatch event;
        std::function<void()> unsubscribe;
    };
    std::vector<End> _ends;
};

}  // namespace engine
