#pragma once
// Builds new pooled objects from a template; the pool it serves is set on every object it builds.
// Main thread only.

namespace catalogue {

template <class T>
class IPool;

template <class T>
class ICreation {
public:
    virtual ~ICreation() = default;

    virtual IPool<T>* Pool() = 0;
    virtual void SetPool(IPool<T>* pool) = 0;
    // Throws std::logic_error when the template does not yield a T.
    virtual T& Create() = 0;
};

}  // namespace catalogue
