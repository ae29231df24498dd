#pragma once
// Follows one VendorAds-like show, on the main thread: start and clicks while it runs, then
// either its completion or its failure.

#include <string>

namespace sdk::vendorads {

enum class ShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};

enum class ShowCompletionState { Skipped, Completed, Unknown };

class IVendorAdsShowListener {
public:
    virtual ~IVendorAdsShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, ShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

}  // namespace sdk::vendorads
