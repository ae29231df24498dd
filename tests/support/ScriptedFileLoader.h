#pragma once
// A file loader whose events the test raises by hand. Load() raises the start (unless it already
// counts as loaded) and leaves the end to the test; loads and cancellations are counted. With a
// path it counts as loaded only while that file exists.

#include <filesystem>
#include <optional>

#include "loading/ILoaderInFile.h"

namespace catalogue::testing {

class ScriptedFileLoader : public ILoaderInFile {
public:
    int loads = 0;
    int cancels = 0;
    bool isLoaded = false;
    std::optional<std::filesystem::path> path;

    engine::Event<>& OnLoadingStart() override { return _start; }
    engine::Event<int>& OnProgressUpdate() override { return _progress; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _end; }
    engine::Event<>& OnSuccessLoadEnd() override { return _success; }
    bool IsLoading() const override { return _loading; }
    // Like a real file loader: only while the file it left still exists.
    bool IsLoaded() const override { return isLoaded && (!path || std::filesystem::exists(*path)); }
    const std::optional<std::filesystem::path>& PathToLoadedFile() const override { return path; }

    engine::Task<LoadResult> Load() override {
        ++loads;
        if (_loading || isLoaded) {
            return engine::Task<LoadResult>::FromResult(_loading ? LoadResult::InProgress
                                                                 : LoadResult::Success);
        }
        _loading = true;
        _start.Raise();
        return engine::Task<LoadResult>::FromResult(LoadResult::InProgress);
    }
    void Cancel() override { ++cancels; }

    void Progress(int percent) { _progress.Raise(percent); }
    void End(LoadResult result) {
        _loading = false;
        isLoaded = result == LoadResult::Success;
        if (isLoaded) {
            _success.Raise();
        }
        _end.Raise(result);
    }

private:
    engine::Event<> _start;
    engine::Event<int> _progress;
    engine::Event<LoadResult> _end;
    engine::Event<> _success;
    bool _loading = false;
};

}  // namespace catalogue::testing
