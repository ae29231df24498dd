#include "loading/FileLoaderByLink.h"

#include <strings.h>

#include <utility>

#include "engine/core/Awaiters.h"
#include "loading/HttpRequestError.h"

namespace catalogue {

namespace {

bool IsHttpAddress(const std::string& url) {
    return ::strncasecmp(url.c_str(), "http://", 7) == 0 ||
           ::strncasecmp(url.c_str(), "https://", 8) == 0;
}

}  // namespace

engine::Task<int> FileLoaderByLink::Load(std::string urlToDownloadFrom, FileInFolder fileToWrite) {
    if (!IsHttpAddress(urlToDownloadFrom)) {
        throw HttpRequestError("only http and https addresses are fetched, not '" +
                               urlToDownloadFrom.substr(0, 80) + "'");
    }
    auto download = std::make_shared<HttpDownload>(std::move(urlToDownloadFrom),
                                                   std::move(fileToWrite), _settings);
    _download = download;
    _preventProgress = -1;
    // No scope guard for _download: if this object dies while waiting, the frame is destroyed
    // after it and must not touch it.
    download->Start();
    try {
        while (!download->IsFinished()) {
            ReportLoadProgress(*download);
            co_await engine::NextFrame();
        }
    } catch (...) {
        // A progress handler threw: the download stops with this call.
        _download.reset();
        throw;
    }
    _download.reset();
    try {
        const int status = download->Result();
        ReportLoadProgress(*download);
        _preventProgress = -1;
        co_return status;
    } catch (...) {
        _preventProgress = -1;
        throw;
    }
}

void FileLoaderByLink::SetPriority(TransferPriority priority) {
    _settings.priority = priority;
    if (_download) {
        _download->SetPriority(priority);
    }
}

void FileLoaderByLink::Cancel() {
    if (_download) {
        _download->Cancel();
    }
}

void FileLoaderByLink::ReportLoadProgress(const HttpDownload& download) {
    const std::optional<int> percent = download.Percent();
    if (!percent) {
        return;
    }
    // The first value of every body is 0, however far the worker already is.
    if (_preventProgress < 0) {
        _preventProgress = 0;
        _onProgressUpdate.Raise(0);
    }
    if (*percent != _preventProgress) {
        _preventProgress = *percent;
        _onProgressUpdate.Raise(*percent);
    }
}

}  // namespace catalogue
