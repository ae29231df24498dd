#pragma once
// Where the remote catalogue lives: the bucket's base address, a setting (--remote URL), and the
// size each kind of its objects may have. Main thread only.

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

    // The base address without a trailing slash; empty until set.
    static const std::string& BucketURL();
    // Takes an http or https address with a host and no query or fragment; trailing slashes are
    // dropped. Throws std::invalid_argument naming the address otherwise.
    static void SetBucketURL(const std::string& url);
    // The address SetBucketURL would take, without taking it; throws as it does.
    static std::string CheckedBucketURL(const std::string& url);
};

}  // namespace catalogue
