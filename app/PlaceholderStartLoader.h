#pragma once
// Stands in for the start-up's real wait until the app's start path exists: "loads" for a fixed
// time, reporting each new whole percent once, then ends with a fixed result. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "loading/ILoader.h"

namespace catalogue {

class PlaceholderStartLoader : public ILoader, public engine::Lifetime {
public:
    PlaceholderStartLoader(float seconds, LoadResult result) : _seconds(seconds), _result(result) {}

    engine::Event<>& OnLoadingStart() override { return _onLoadingStart; }
    engine::Event<int>& OnProgressUpdate() override { return _onProgressUpdate; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _onLoadEnd; }
    engine::Event<>& OnSuccessLoadEnd() override { return _onSuccessLoadEnd; }
    bool IsLoading() const override { return _isLoading; }
    bool IsLoaded() const override { return _isLoaded; }
    engine::Task<LoadResult> Load() override;
    void Cancel() override { _cancelRequested = _isLoading; }

private:
    engine::Event<> _onLoadingStart;
    engine::Event<int> _onProgressUpdate;
    engine::Event<LoadResult> _onLoadEnd;
    engine::Event<> _onSuccessLoadEnd;
    float _seconds;
    LoadResult _result;
    bool _isLoading = false;
    bool _isLoaded = false;
    bool _cancelRequested = false;
};

}  // namespace catalogue
