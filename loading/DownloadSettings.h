#pragma once
// Bounds of one HTTP download: how large the object may be, and when a transfer counts as failed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "loading/ExpectedContent.h"
#include "loading/TransferPriority.h"

namespace catalogue {

struct DownloadSettings {
    // Larger objects are refused: announced ones before the body is read, others once they pass.
    std::uint64_t sizeLimit = std::uint64_t{1} << 30;
    long connectTimeoutSeconds = 30;
    // A transfer slower than this many bytes a second for lowSpeedSeconds is given up: the
    // slowest rate a user still waits for, over a window long enough for a slow start.
    long lowSpeedBytesPerSecond = 1024;
    long lowSpeedSeconds = 20;
    // The whole transfer is given up after this many seconds; 0: no limit.
    long timeLimitSeconds = 0;
    long maxRedirects = 5;
    // Why a copy of this kind of object is unusable (it does not parse or decode), or none; none
    // set: every copy is usable. Run on a copy found in the cache before it is trusted (a damaged
    // one is deleted and fetched without a condition), on one of the transfer engine's
    // preparation workers, beside other downloads' checks: thread-safe.
    std::function<std::optional<std::string>(const std::filesystem::path&)> copyCheck;
    // How soon the transfer is wanted against the others of the run.
    TransferPriority priority = TransferPriority::Visible;
    // What the body must be; a body that differs is refused (ContentMismatchError).
    ExpectedContent expected;
    // Partial: an interrupted body is kept with its validator, and the next download of the key
    // asks only for the rest (for large files).
    enum class Resume { No, Partial };
    Resume resume = Resume::No;
};

}  // namespace catalogue
