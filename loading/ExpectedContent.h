#pragma once
// What the shop published for one object: its size in bytes and its SHA-256 digest, each known
// only when the object list gives it. A download that differs from a known value is refused.

#include <cstdint>
#include <optional>

#include "loading/Sha256.h"

namespace catalogue {

struct ExpectedContent {
    std::optional<std::uint64_t> size;
    std::optional<Sha256::Digest> sha256;

    bool IsKnown() const { return size || sha256; }
    friend bool operator==(const ExpectedContent&, const ExpectedContent&) = default;
};

}  // namespace catalogue
