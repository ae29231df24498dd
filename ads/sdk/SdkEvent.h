#pragma once
// Callback list of the simulated ad SDKs. Unlike engine events it may be raised on any thread: the
// AdMob-like SDK raises its full-screen and native events on its own thread. A raise holds the
// list's lock while its handlers run (on a snapshot, so a handler may unsubscribe itself), which
// makes Clear() from another thread wait until no handler of the list runs any more.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    SdkEvent() = default;
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    // Returns an id for Unsubscribe.
    std::uint64_t Subscribe(Handler handler) {
        std::lock_guard lock(_mutex);
        _entries.push_back(std::make_shared<Entry>(Entry{++_lastId, std::move(handler), false}));
        return _lastId;
    }

    void Unsubscribe(std::uint64_t id) {
        std::lock_guard lock(_mutex);
        std::erase_if(_entries, [id](const std::shared_ptr<Entry>& entry) {
            if (entry->id != id) {
                return false;
            }
            entry->removed = true;
            return true;
        });
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        for (const auto& entry : _entries) {
            entry->removed = true;
        }
        _entries.clear();
    }

    void Raise(Args... args) {
        std::lock_guard lock(_mutex);
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed) {
                entry->handler(args...);
            }
        }
    }

    bool IsEmpty() const {
        std::lock_guard lock(_mutex);
        return _entries.empty();
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool removed;
    };

    mutable std::recursive_mutex _mutex;
    std::vector<std::shared_ptr<Entry>> _entries;
    std::uint64_t _lastId = 0;
};

}  // namespace sdk
