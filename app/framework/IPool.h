#pragma once
// A pool of reusable scene objects (page views, canvases, cards). GetFree hands out an object
// ready for use; SetFree takes it back. Main thread only.

namespace catalogue {

template <class T>
class ICreation;

template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    // The creator that builds new objects when the pool has none free; none when unpaired.
    virtual ICreation<T>* Creator() = 0;
    virtual void SetCreator(ICreation<T>* creator) = 0;
    // Throws std::logic_error when the pool cannot build an object (no creator, no canvas pool).
    virtual T& GetFree() = 0;
    virtual void SetFree(T& toSetFree) = 0;
};

}  // namespace catalogue
