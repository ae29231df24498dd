#pragma once
// Downloads one address into one file (HttpDownload on a worker thread) and reports the progress
// on the main thread once a frame. Knows nothing of LoadResult: it hands back the HTTP status and
// lets every failure end Load with its error, for LoaderInFile to classify. Only a 200 answer is
// written; the file on disk is replaced only once the new body is whole. Main thread only.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "loading/DownloadSettings.h"
#include "loading/FileInFolder.h"
#include "loading/HttpDownload.h"

namespace catalogue {

class FileLoaderByLink : public engine::Lifetime {
public:
    explicit FileLoaderByLink(DownloadSettings settings = {}) : _settings(settings) {}
    FileLoaderByLink(const FileLoaderByLink&) = delete;
    FileLoaderByLink& operator=(const FileLoaderByLink&) = delete;
    // Stops a running download; its coroutine is abandoned.
    ~FileLoaderByLink() = default;

    // Whole percent of the body written, at most once a frame and only on change, 0 first; only
    // for bodies of announced length.
    engine::Event<int>& OnProgressUpdate() { return _onProgressUpdate; }
    bool IsLoading() const { return _download != nullptr; }

    // Completes with 200 when the file was written or the copy on disk is current (a 304 answer
    // or a Last-Modified equal to the one kept for the copy), else with the answer's status and
    // the file untouched. Fails with engine::OperationCancelled after Cancel, HttpRequestError
    // for the connection, redirects, TLS or an address that is not http or https,
    // ObjectTooLargeError, KeyCollisionError, or std::filesystem::filesystem_error for the file
    // system.
    engine::Task<int> Load(std::string urlToDownloadFrom, FileInFolder fileToWrite);
    // Stops the running download; nothing when idle.
    void Cancel();
    // Moves the running download and those of later loads ahead of or behind the others.
    void SetPriority(TransferPriority priority);

private:
    void ReportLoadProgress(const HttpDownload& download);

    DownloadSettings _settings;
    engine::Event<int> _onProgressUpdate;
    std::shared_ptr<HttpDownload> _download;
    int _preventProgress = -1;
};

}  // namespace catalogue
