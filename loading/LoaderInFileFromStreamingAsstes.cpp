#include "loading/LoaderInFileFromStreamingAsstes.h"

#include <exception>
#include <utility>

#include "engine/core/Awaiters.h"

namespace catalogue {

LoaderInFileFromStreamingAsstes::~LoaderInFileFromStreamingAsstes() {
    Cancel();
}

engine::Task<std::shared_ptr<const PackagedAssetRequest>> LoaderInFileFromStreamingAsstes::Load(
    std::filesystem::path from, std::filesystem::path to) {
    auto request = std::make_shared<PackagedAssetRequest>(std::move(from), std::move(to));
    _webRequest = request;
    // No scope guard for _webRequest: if this object dies while waiting, the frame is destroyed
    // after it and must not touch it.
    try {
        request->Send();
        while (request->GetResult() == PackagedAssetRequest::Result::InProgress) {
            if (!_onProgressUpdate.IsEmpty()) {
                // The fraction is cut, not rounded: 0.559 is raised as 55.
                _onProgressUpdate.Raise(static_cast<int>(request->DownloadProgress() * 100.0f));
            }
            co_await engine::NextFrame();
        }
    } catch (...) {
        // Send can throw before any copy starts; clearing the member keeps IsLoading from staying
        // true.
        _webRequest.reset();
        throw;
    }
    // Cleared before the rethrow, so IsLoading is already false for whoever catches it.
    _webRequest.reset();
    if (std::exception_ptr failure = request->FileFailure()) {
        std::rethrow_exception(failure);
    }
    co_return request;
}

void LoaderInFileFromStreamingAsstes::Cancel() {
    if (_webRequest) {
        _webRequest->Abort();
    }
}

}  // namespace catalogue
