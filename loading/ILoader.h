#pragma once
// A long operation that can fail, in one shape pages can show without knowing what it does: Load()
// announces the start, reports progress in whole percent, ends with exactly one LoadResult and
// announces success separately. Loaders never throw their own failures to users: they become
// results. Events are raised on the main thread; main thread only.

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "loading/LoadResult.h"

namespace catalogue {

class ILoader {
public:
    virtual ~ILoader() = default;

    virtual engine::Event<>& OnLoadingStart() = 0;
    virtual engine::Event<int>& OnProgressUpdate() = 0;
    virtual engine::Event<LoadResult>& OnLoadEnd() = 0;
    // Raised before OnLoadEnd(Success), and only on success.
    virtual engine::Event<>& OnSuccessLoadEnd() = 0;

    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;

    // Completes with this call's result. An exception thrown by an event handler ends the call and
    // fails the task instead.
    virtual engine::Task<LoadResult> Load() = 0;
    // Asks a running load to stop; it then ends with Cancel. Does nothing when nothing runs.
    virtual void Cancel() = 0;
};

}  // namespace catalogue
