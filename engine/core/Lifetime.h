#pragma once
// Observable lifetimes: a Lifetime dies with its owner; a LifetimeWatch or WeakRef tells others
// whether it is still alive without keeping it alive.

#include <memory>

namespace engine {

class LifetimeWatch {
public:
    LifetimeWatch() = default;
    explicit LifetimeWatch(std::weak_ptr<void> token) : _token(std::move(token)) {}

    // A default-constructed watch observes nothing and never reads as alive.
    bool IsAlive() const { return !_token.expired(); }

private:
    std::weak_ptr<void> _token;
};

class Lifetime {
public:
    Lifetime() : _token(std::make_shared<char>(0)) {}
    // A copy is a new thing with a life of its own.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    LifetimeWatch Watch() const { return LifetimeWatch(_token); }

private:
    std::shared_ptr<void> _token;
};

// A non-owning pointer that reads as empty once its target's Lifetime has ended.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : _target(target), _watch(target ? target->Watch() : LifetimeWatch{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakRef(const WeakRef<U>& other)
        : _target(other.Get()), _watch(other.Watch()) {}

    T* Get() const { return _watch.IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const LifetimeWatch& Watch() const { return _watch; }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    LifetimeWatch _watch;
};

}  // namespace engine
