#pragma once
// Bounds of one HTTP download: how large the object may be, and when a transfer counts as failed.

#include <cstdint>

struct DownloadSettings {
    // Larger objects are refused: announced ones before the body is read, others once they pass.
    std::uint64_t sizeLimit = std::uint64_t{1} << 30;
    long connectTimeoutSeconds = 30;
    // A transfer slower than this many bytes a second for lowSpeedSeconds is given up.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 60;
    long maxRedirects = 5;
};
