#pragma once
// Loads one object of the remote bucket into the cache folder, under its key (a key with "/"
// makes sub-folders), and turns the HTTP status and every failure into a LoadResult. A key that
// could lead outside the cache folder, or that collides with another key's file or folder
// ("x/y" beside "x/y/z"), is refused (NoAccess, logged once) before anything is requested or
// written, and every later Load ends with NoAccess at once. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "loading/FileLoaderByLink.h"
#include "loading/ILoaderInFile.h"

namespace catalogue {

class LoaderInFile final : public ILoaderInFile, public engine::Lifetime {
public:
    // Where the object comes from (the bucket's base address, without a trailing slash) and goes
    // to (the cache folder). Built once where the app is composed and handed down.
    struct Place {
        std::string bucketUrl;
        std::filesystem::path cacheFolder;
    };

    LoaderInFile(std::string fileKeyInBucket, DownloadSettings settings, Place place);

    engine::Event<>& OnLoadingStart() override { return _onLoadingStart; }
    engine::Event<int>& OnProgressUpdate() override { return _onProgressUpdate; }
    engine::Event<LoadResult>& OnLoadEnd() override { return _onLoadEnd; }
    engine::Event<>& OnSuccessLoadEnd() override { return _onSuccessLoadEnd; }

    bool IsLoading() const override { return _loader.IsLoading(); }
    // The last download is still a file at its path; tested on every read.
    bool IsLoaded() const override;
    // Set before OnSuccessLoadEnd of the first success is raised.
    const std::optional<std::filesystem::path>& PathToLoadedFile() const override {
        return _pathToLoadedFile;
    }

    engine::Task<LoadResult> Load() override;
    // Asks again even when loaded, as a conditional request against the copy: Success also when
    // the copy is current. InProgress while a load runs.
    engine::Task<LoadResult> Refresh();
    void Cancel() override { _loader.Cancel(); }
    // What the page on screen needs goes before prefetch; see TransferPriority.
    void SetPriority(TransferPriority priority) { _loader.SetPriority(priority); }

    bool IsRefused() const override { return _refused; }

    const std::string& FileKeyInBucket() const { return _fileKeyInBucket; }
    // Where the object's copy lies once fetched, by this run or an earlier one; none for a key
    // that is refused. Looks at no file.
    std::optional<std::filesystem::path> CachedCopyPath() const;

    // 200 is Success; 403, 500, 502 and 520 InternalError; every other status ConnectionError.
    // Every status but 200 is logged as "<status name> <url>"; all but 403, 499, 500, 502 and 520
    // are also reported, as errors.
    static LoadResult HandleHttpStatusCode(int code, const std::string& urlToFile);
    // DiskFull for a full disk or quota or a file grown past its limit, InternalError for the
    // "Win32 IO returned 997" failure; anything else is logged, reported and UnknownError.
    static LoadResult HandleIOException(const std::system_error& exception);

private:
    void ForwardProgress(int percent) { _onProgressUpdate.Raise(percent); }
    engine::Task<LoadResult> Fetch();
    engine::Task<LoadResult> Download(std::string url, FileInFolder file);

    FileLoaderByLink _loader;
    const std::string _fileKeyInBucket;
    const Place _place;
    std::optional<std::filesystem::path> _pathToLoadedFile;
    bool _refused = false;
    engine::Event<> _onLoadingStart;
    engine::Event<int> _onProgressUpdate;
    engine::Event<LoadResult> _onLoadEnd;
    engine::Event<> _onSuccessLoadEnd;
};

}  // namespace catalogue
