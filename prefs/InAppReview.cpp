/*
 * Sends a rating request either to the rating sheet or to the store page, depending on whether a
 * stored key exists, and turns to the store page when the sheet throws. The link path, the getter
 * and the setter share one address string.
 */
#include "prefs/InAppReview.h"

#include <memory>
#include <stdexcept>

#include "app/framework/LinkOpener.h"
#include "app/framework/PageNavigator.h"
#include "app/framework/PageStack.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/UrlOpener.h"
#include "prefs/StoreSettings.h"

namespace catalogue {
namespace {

// The address is built from the built-in settings on the first call. Returning a reference lets
// SetAppBundleUrl replace it in place.
std::string& BundleUrl() {
    static std::string url = StoreSettings().AppBundleUrl();
    return url;
}

}  // namespace

void InAppReview::RateUs() {
    engine::Prefs& prefs = engine::Prefs::Instance();
    // Only the key's presence counts, not its value.
    if (prefs.HasKey(UserRatedUsKey)) {
        RateByLink();
        return;
    }
    prefs.SetInt(UserRatedUsKey, 1);
    prefs.Save();
    RateInApp();
}

void InAppReview::RateInApp() {
    try {
        PageNavigator::Current().ShowRatingSheet(PageStack::MainPageStack());
    } catch (const std::exception& failure) {
        engine::Log::Warning(std::string("the rating sheet cannot be shown: ") + failure.what());
        RateByLink();
    }
}

void InAppReview::RateByLink() {
    LinkOpener::Open(AppBundleUrl());
}

const std::string& InAppReview::AppBundleUrl() {
    return BundleUrl();
}

void InAppReview::SetAppBundleUrl(std::string url) {
    // Checked before the assignment, so a refused address leaves the previous one in force.
    if (!engine::UrlOpener::IsAcceptable(url)) {
        throw std::invalid_argument("the store page must be an http or https address, not '" + url +
                                    "'");
    }
    BundleUrl() = std::move(url);
}

}  // namespace catalogue
