#pragma once
// A loaded native ad and the loader that produced it: the loader names the ad in its later clicked
// event.

#include <memory>

#include "ads/sdk/admob/AdLoader.h"
#include "ads/sdk/admob/NativeAd.h"

namespace catalogue::AD::Admob {

struct LoadedNativeLinks {
    LoadedNativeLinks(sdk::admob::AdLoader adLoader, std::shared_ptr<sdk::admob::NativeAd> nativeAd)
        : AdLoader(std::move(adLoader)), NativeAd(std::move(nativeAd)) {}

    const sdk::admob::AdLoader AdLoader;
    const std::shared_ptr<sdk::admob::NativeAd> NativeAd;
};

}  // namespace catalogue::AD::Admob
