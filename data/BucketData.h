#pragma once
// Where the remote catalogue lives: the check of the bucket's base address (a setting, --remote
// URL) and the size each kind of its objects may have.

#include <cstdint>
#include <string>

namespace catalogue {

class BucketData {
public:
    // A list of 100 000 add-ons takes about 25 MiB.
    static constexpr std::uint64_t ObjectsListSizeLimit = std::uint64_t{64} << 20;
    static constexpr std::uint64_t TextFileSizeLimit = std::uint64_t{1} << 20;
    static constexpr std::uint64_t PictureSizeLimit = std::uint64_t{16} << 20;
    static constexpr std::uint64_t AddonFileSizeLimit = std::uint64_t{1} << 30;

    // The slowest transfers still worth waiting for, in bytes a second over a window of seconds:
    // a small text must come at a trickle at least, a picture or an add-on file faster. The list
    // holds up start-up, so it also has a time limit as a whole, after which the start loading
    // page offers its restart.
    static constexpr long TextLowSpeedBytesPerSecond = 256;
    static constexpr long PictureLowSpeedBytesPerSecond = 1024;
    static constexpr long AddonFileLowSpeedBytesPerSecond = 4096;
    static constexpr long ObjectsListLowSpeedBytesPerSecond = 2048;
    static constexpr long LowSpeedWindowSeconds = 15;
    static constexpr long ObjectsListTimeLimitSeconds = 180;

    // The base address without a trailing slash: an http or https address with a host and no
    // query or fragment. Throws std::invalid_argument naming the address otherwise.
    static std::string CheckedBucketURL(const std::string& url);
};

}  // namespace catalogue
