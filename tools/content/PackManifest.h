#pragma once
// The manifest.json of one pack (format version 2). UUIDs are derived from the add-on id and the
// pack kind, so a rebuilt pack keeps its identity.

#include <array>
#include <string>

namespace content {

enum class PackKind { Resources, Behaviours };

struct PackManifest {
    std::string addonId;
    PackKind kind = PackKind::Resources;
    std::string name;
    std::string description;
    std::array<int, 3> minEngineVersion{1, 20, 0};
    // Behaviour packs that come with a resource pack name it as a dependency.
    bool dependsOnResources = false;

    static std::string HeaderUuid(const std::string& addonId, PackKind kind);
    std::string ToJson() const;
};

}  // namespace content
