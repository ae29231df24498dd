/*
 * Builds the manifest text from the struct's fields, deriving the UUIDs from the add-on id and
 * pack kind. The ordered JSON type keeps the keys in the order they are assigned here.
 */
#include "tools/content/PackManifest.h"

#include <nlohmann/json.hpp>

#include "tools/content/NameBasedUuid.h"

namespace content {

namespace {

// The result is both the module type and a part of the UUID names, so changing a string also
// changes the pack's identity.
std::string KindName(PackKind kind) {
    return kind == PackKind::Resources ? "resources" : "data";
}

}  // namespace

// ToJson uses this for the pack's own header and for the dependency, so a behaviour pack names
// exactly the UUID its resource pack carries.
std::string PackManifest::HeaderUuid(const std::string& addonId, PackKind kind) {
    return NameBasedUuid::From("addon-pack/" + addonId + "/" + KindName(kind) + "/header");
}

std::string PackManifest::ToJson() const {
    using nlohmann::ordered_json;
    const ordered_json version = {1, 0, 0};
    ordered_json manifest;
    manifest["format_version"] = 2;
    manifest["header"] = {
        {"name", name},
        {"description", description},
        {"uuid", HeaderUuid(addonId, kind)},
        {"version", version},
        {"min_engine_version", minEngineVersion},
    };
    manifest["modules"] = ordered_json::array({{
        {"type", KindName(kind)},
        {"uuid", NameBasedUuid::From("addon-pack/" + addonId + "/" + KindName(kind) + "/module")},
        {"version", version},
    }});
    if (dependsOnResources) {
        manifest["dependencies"] = ordered_json::array({{
            {"uuid", HeaderUuid(addonId, PackKind::Resources)},
            {"version", version},
        }});
    }
    return manifest.dump(2) + "\n";
}

}  // namespace content
