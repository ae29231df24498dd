#pragma once
// UUIDs for pack manifests derived from a name: the same name always gives the same UUID, so
// rebuilt archives keep their identity and the game treats them as updates of the same pack. They
// are shaped as version 4 (random) UUIDs, the add-on format's convention that its editors' schemas
// check; the bits are a hash of the name instead of chance.

#include <string>
#include <string_view>

namespace content {

class NameBasedUuid {
public:
    // Lower-case 8-4-4-4-12 text with the version-4 and RFC 4122 variant bits set.
    static std::string From(std::string_view name);
};

}  // namespace content
