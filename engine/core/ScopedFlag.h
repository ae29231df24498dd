#pragma once
// A flag set while a scope runs: set on construction and cleared however the scope ends, also
// when a coroutine holding it is destroyed unfinished.

namespace engine {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ScopedFlag() { _flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace engine
