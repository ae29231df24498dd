#pragma once
// Multicast callback list. Raise calls the handlers synchronously in subscription order, on the
// set of handlers present when the raise began: a handler added during a raise first runs in the
// next raise, a handler removed during a raise is not called if it has not run yet. An exception
// thrown by a handler stops the raise and propagates to the raiser. A handler may destroy the
// event itself; the raise then ends after that handler.
// Main thread only: in debug builds Raise throws std::logic_error when called from another thread.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/MainThread.h"

namespace engine {

template <class... Args>
class Event {
public:
    // Names one subscription made with a callable; a default-constructed one names none.
    class Subscription {
    public:
        Subscription() = default;

    private:
        friend class Event;
        explicit Subscription(std::uint64_t id) : _id(id) {}
        std::uint64_t _id = 0;
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (RaiseFrame* frame = _raising; frame != nullptr; frame = frame->outer) {
            frame->eventDestroyed = true;
        }
    }

    Subscription Subscribe(std::function<void(Args...)> handler) {
        auto& entry = Add(std::move(handler));
        return Subscription(entry.id);
    }

    // Unknown or already removed subscriptions are ignored.
    void Unsubscribe(Subscription subscription) {
        RemoveLast([&](const Entry& entry) { return entry.id == subscription._id; });
    }

    // The handler's identity is the object and the method: subscribing it twice calls it twice,
    // and each Unsubscribe with the same pair removes the most recent of them. The method may be
    // declared in a base of the object's class.
    template <class T>
    void Subscribe(std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        auto& entry = Add([object, method](Args... args) { (object->*method)(args...); });
        entry.identity = MemberIdentity::Of(object, method);
    }

    template <class T>
    void Unsubscribe(std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        auto identity = MemberIdentity::Of(object, method);
        RemoveLast([&](const Entry& entry) { return entry.identity == identity; });
    }

    void Raise(Args... args) {
#ifndef NDEBUG
        if (!MainThread::IsCurrent()) {
            throw std::logic_error("Event raised off the main thread");
        }
#endif
        RaiseFrame frame{_raising};
        _raising = &frame;
        RaiseGuard guard{this, &frame};
        // Entries are only appended or marked removed while raising, so the first `count` stay put.
        std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.removed) {
                continue;
            }
            entry.handler(args...);
            if (frame.eventDestroyed) {
                return;
            }
        }
    }

    // Reads as dead once the event is destroyed (for holders of its subscriptions).
    LifetimeWatch Watch() const {
        if (!_alive) {
            _alive = std::make_shared<char>(0);
        }
        return LifetimeWatch(_alive);
    }

    std::size_t Count() const {
        return _liveCount;
    }
    bool IsEmpty() const {
        return _liveCount == 0;
    }

    void Clear() {
        for (auto& entry : _entries) {
            entry->removed = true;
        }
        _liveCount = 0;
        Compact();
    }

private:
    // Object pointer, type and member-pointer bytes; member pointers of different classes cannot
    // be compared directly.
    struct MemberIdentity {
        const void* object = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        template <class T, class M>
        static MemberIdentity Of(const T* object, M method) {
            static_assert(sizeof(M) <= sizeof(MemberIdentity::method));
            MemberIdentity identity;
            identity.object = object;
            identity.type = &typeid(M);
            std::memcpy(identity.method.data(), &method, sizeof(M));
            return identity;
        }

        friend bool operator==(const MemberIdentity& a, const MemberIdentity& b) {
            return a.object == b.object && a.type != nullptr && b.type != nullptr &&
                   *a.type == *b.type && a.method == b.method;
        }
    };

    struct Entry {
        std::uint64_t id = 0;
        std::function<void(Args...)> handler;
        MemberIdentity identity;
        bool removed = false;
    };

    struct RaiseFrame {
        RaiseFrame* outer = nullptr;
        bool eventDestroyed = false;
    };

    struct RaiseGuard {
        Event* event;
        RaiseFrame* frame;
        ~RaiseGuard() {
            if (frame->eventDestroyed) {
                return;
            }
            event->_raising = frame->outer;
            event->Compact();
        }
    };

    // Entries are held by pointer so that a handler running during a raise is not moved when
    // another handler subscribes.
    Entry& Add(std::function<void(Args...)> handler) {
        auto entry = std::make_unique<Entry>();
        entry->id = ++_lastId;
        entry->handler = std::move(handler);
        _entries.push_back(std::move(entry));
        ++_liveCount;
        return *_entries.back();
    }

    template <class Predicate>
    void RemoveLast(Predicate matches) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            Entry& entry = **it;
            if (!entry.removed && matches(entry)) {
                entry.removed = true;
                --_liveCount;
                Compact();
                return;
            }
        }
    }

    // A handler that is running must not be destroyed, so removed entries are dropped only once no
    // raise is in progress.
    void Compact() {
        if (_raising != nullptr || _entries.size() == _liveCount) {
            return;
        }
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    std::size_t _liveCount = 0;
    std::uint64_t _lastId = 0;
    RaiseFrame* _raising = nullptr;
    // Made on the first Watch only: most events are never watched.
    mutable std::shared_ptr<char> _alive;
};

}  // namespace engine
