#pragma once
// Name-based UUIDs for pack manifests: the same name always gives the same UUID, so rebuilt
// archives keep their identity and the game treats them as updates of the same pack.

#include <string>
#include <string_view>

namespace content {

class NameBasedUuid {
public:
    // Lower-case 8-4-4-4-12 text with the version-5 and RFC 4122 variant bits set.
    static std::string From(std::string_view name);
};

}  // namespace content
