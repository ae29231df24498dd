#pragma once
// Outcome of one show request; the numbers are stable.

#include <cstdint>
#include <functional>
#include <string_view>

namespace catalogue {

enum class AdsResult : std::int32_t { Watched = 0, NotReady = 1, Error = 2 };

// Called at most once, on the main thread, with the outcome of a show request.
using AdsResultAction = std::function<void(AdsResult)>;

constexpr std::string_view AdsResultName(AdsResult result) {
    switch (result) {
        case AdsResult::Watched:
            return "Watched";
        case AdsResult::NotReady:
            return "NotReady";
        case AdsResult::Error:
            return "Error";
    }
    return "Error";
}

}  // namespace catalogue
