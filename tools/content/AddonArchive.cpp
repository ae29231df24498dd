/*
 * Lays out pack files in a ZipArchive in memory and returns its bytes, leaving the writing to the
 * caller. The ending of the entry's file name alone decides the layout. Both pack writers take a
 * folder prefix, so the same resource pack code serves the archive root and a subfolder.
 */
#include "tools/content/AddonArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/content/PackManifest.h"
#include "tools/content/ZipArchive.h"

namespace content {

namespace {

// The size test must come first: without it, a text shorter than the suffix would make the
// subtraction wrap round.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// For example, "sky-castle" becomes "sky_castle". The id is taken by value, so the entry keeps its
// hyphens.
std::string Identifier(std::string id) {
    std::replace(id.begin(), id.end(), '-', '_');
    return id;
}

// `folder` is put straight in front of each name, so it must be empty or end in a slash.
void AddResourcePack(ZipArchive& zip, const std::string& folder, const ContentEntry& entry,
                     const std::vector<std::uint8_t>& packIcon) {
    PackManifest manifest{entry.id,
                          PackKind::Resources,
                          entry.englishName + " Resources",
                          entry.englishSummary,
                          entry.minEngineVersion,
                          false};
    zip.Add(folder + "manifest.json", manifest.ToJson());
    zip.Add(folder + "pack_icon.png", packIcon);
    // The codes listed here match the .lang files below; a new language needs both.
    zip.Add(folder + "texts/languages.json", std::string("[\"en_US\", \"id_ID\"]\n"));
    zip.Add(folder + "texts/en_US.lang",
            "pack.name=" + entry.englishName + "\npack.description=" + entry.englishSummary + "\n");
    zip.Add(folder + "texts/id_ID.lang", "pack.name=" + entry.indonesianName +
                                             "\npack.description=" + entry.indonesianSummary +
                                             "\n");
}

void AddBehaviourPack(ZipArchive& zip, const std::string& folder, const ContentEntry& entry,
                      const std::vector<std::uint8_t>& packIcon) {
    PackManifest manifest{entry.id,
                          PackKind::Behaviours,
                          entry.englishName + " Behaviours",
                          entry.englishSummary,
                          entry.minEngineVersion,
                          true};
    zip.Add(folder + "manifest.json", manifest.ToJson());
    zip.Add(folder + "pack_icon.png", packIcon);
    // dump() supplies the surrounding quotes and escapes any in the name, which keeps the
    // command's JSON valid.
    zip.Add(folder + "functions/" + Identifier(entry.id) + "/welcome.mcfunction",
            "tellraw @s {\"rawtext\":[{\"text\":" +
                nlohmann::json(entry.englishName + " is installed. Have fun!").dump() + "}]}\n");
}

}  // namespace

std::vector<std::uint8_t> AddonArchive::Build(const ContentEntry& entry,
                                              const std::vector<std::uint8_t>& packIcon) {
    ZipArchive zip;
    // The comparison is case-sensitive, so ".MCPACK" is refused.
    if (EndsWith(entry.file, ".mcpack")) {
        AddResourcePack(zip, "", entry, packIcon);
    } else if (EndsWith(entry.file, ".mcaddon")) {
        // Both packs contain manifest.json and pack_icon.png, so separate folders keep their names
        // from clashing.
        AddResourcePack(zip, entry.id + "_rp/", entry, packIcon);
        AddBehaviourPack(zip, entry.id + "_bp/", entry, packIcon);
    } else {
        throw std::invalid_argument("add-on file " + entry.file +
                                    " must end in .mcpack or .mcaddon");
    }
    return zip.Bytes();
}

}  // namespace content
