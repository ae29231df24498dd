/*
 * Gives loaders one shared set of outcomes and turns each into a fixed text, so that callers can
 * pass on a plain number or a readable word.
 */
#pragma once
// State or outcome of a loader. The numbers are stable: pages and logs rely on them.

#include <cstdint>
#include <string_view>

namespace catalogue {

enum class LoadResult : std::int32_t {
    InProgress = 0,
    Success = 1,
    Cancel = 2,
    DiskFull = 3,
    NoAccess = 4,
    InternalError = 5,
    ConnectionError = 6,
    UnknownError = 7,
};

constexpr std::string_view LoadResultName(LoadResult result) {
    switch (result) {
        case LoadResult::InProgress:
            return "InProgress";
        case LoadResult::Success:
            return "Success";
        case LoadResult::Cancel:
            return "Cancel";
        case LoadResult::DiskFull:
            return "DiskFull";
        case LoadResult::NoAccess:
            return "NoAccess";
        case LoadResult::InternalError:
            return "InternalError";
        case LoadResult::ConnectionError:
            return "ConnectionError";
        case LoadResult::UnknownError:
            return "UnknownError";
    }
    // Reached only by a number cast to the type that matches no enumerator, such as 8; the eight
    // named values have all returned inside the switch.
    return "UnknownError";
}

}  // namespace catalogue
