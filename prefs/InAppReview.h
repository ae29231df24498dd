#pragma once
// Asks the user to rate the app. The first request of the app's life opens the rating sheet over
// the current page; every later request, and a first one whose sheet cannot be shown, opens the
// app's store page in the browser. "UserRatedUs" is stored before the sheet shows, so a sheet that
// was left without rating still counts. Main thread only.

#include <string>

namespace catalogue {

class InAppReview {
public:
    static constexpr const char* UserRatedUsKey = "UserRatedUs";

    static void RateUs();
    // Opens the rating sheet on the main page stack; falls back on RateByLink when it cannot.
    static void RateInApp();
    static void RateByLink();

    // The store page's address; StoreSettings' built-in one unless set.
    static const std::string& AppBundleUrl();
    // Throws std::invalid_argument for anything but an http or https address.
    static void SetAppBundleUrl(std::string url);
};

}  // namespace catalogue
