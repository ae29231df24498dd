#pragma once
// The transfer of one packaged asset into a file: runs a PackagedAssetRequest and polls it once a
// frame on the main thread, reporting its progress. Main thread only.

#include <filesystem>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "loading/PackagedAssetRequest.h"

namespace catalogue {

class LoaderInFileFromStreamingAsstes : public engine::Lifetime {
public:
    LoaderInFileFromStreamingAsstes() = default;
    LoaderInFileFromStreamingAsstes(const LoaderInFileFromStreamingAsstes&) = delete;
    LoaderInFileFromStreamingAsstes& operator=(const LoaderInFileFromStreamingAsstes&) = delete;
    // Aborts a running transfer; its coroutine is abandoned at the next scheduler tick.
    ~LoaderInFileFromStreamingAsstes();

    // Raised once a frame while a transfer runs, with its progress in whole percent.
    engine::Event<int>& OnProgressUpdate() { return _onProgressUpdate; }
    bool IsLoading() const { return _webRequest != nullptr; }

    // Completes with the finished request, whatever its result. Fails with
    // std::filesystem::filesystem_error when the target cannot be created or written.
    engine::Task<std::shared_ptr<const PackagedAssetRequest>> Load(std::filesystem::path from,
                                                                   std::filesystem::path to);
    // Aborts the running transfer, if any.
    void Cancel();

private:
    engine::Event<int> _onProgressUpdate;
    std::shared_ptr<PackagedAssetRequest> _webRequest;
};

}  // namespace catalogue
