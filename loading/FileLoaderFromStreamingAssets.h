#pragma once
// Copies one packaged add-on file into the persistent data folder, under the same relative path,
// so the game can open it. A key that would lead outside the packaged assets folder or the data
// folder (absolute, or climbing out with "..") is refused with NoAccess; backslashes in a key are
// taken as folder separators. Main thread only.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "loading/ILoaderInFile.h"
#include "loading/LoaderInFileFromStreamingAsstes.h"

namespace catalogue {

class FileLoaderFromStreamingAssets final : public ILoaderInFile, public engine::Lifetime {
public:
    explicit FileLoaderFromStreamingAssets(std::string fileKeyInStramingAssets);

    engine::Event<>& OnLoadingStart() override { return _onLoadingStart; }
    engine::Event<int>& OnProgressUpdate() override { return _onProgressUpdate; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _onLoadEnd; }
    engine::Event<>& OnSuccessLoadEnd() override { return _onSuccessLoadEnd; }

    bool IsLoading() const override { return _loader.IsLoading(); }
    // The last copy still exists; tested on every read.
    bool IsLoaded() const override;
    // Set only after the OnSuccessLoadEnd handlers of the first success have returned.
    const std::optional<std::filesystem::path>& PathToLoadedFile() const override {
        return _pathToLoadedFile;
    }

    // Whether a whole copy lies in the data folder, from this run or an earlier one (copies are
    // renamed into place only when whole); one look at the file system.
    bool IsPrepared() const;

    engine::Task<LoadResult> Load() override;
    void Cancel() override { _loader.Cancel(); }

    // The result a finished request stands for; unexpected request states are reported to the
    // analytics sink.
    static LoadResult HandleWebRequest(const PackagedAssetRequest& request);

private:
    void ForwardProgress(int percent) { _onProgressUpdate.Raise(percent); }
    engine::Task<LoadResult> Copy(std::filesystem::path from, std::filesystem::path to);

    const std::string _fileKeyInStramingAssets;
    LoaderInFileFromStreamingAsstes _loader;
    std::optional<std::filesystem::path> _pathToLoadedFile;
    engine::Event<> _onLoadingStart;
    engine::Event<int> _onProgressUpdate;
    engine::Event<LoadResult> _onLoadEnd;
    engine::Event<> _onSuccessLoadEnd;
};

}  // namespace catalogue
