// Checks the shipped catalogue content as packaged: every entry is complete in both languages,
// every file it names exists inside assets/, and every add-on file is an archive the game can
// import (a zip whose packs each carry a manifest and an icon).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Set from a build-time macro, so the checks read the source assets whatever the working directory
// is.
const fs::path Assets = CATALOGUE_SOURCE_ASSETS_DIR;

// A file that cannot be opened gives an empty vector and no error, so callers check the size
// before they index. Binary mode keeps the bytes free of newline translation.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads a little-endian value: bytes 34 12 give 0x1234. Going through at() makes a truncated
// archive throw std::out_of_range, which fails the test, where plain indexing would read past the
// end.
std::uint32_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes.at(at) | (static_cast<std::uint32_t>(bytes.at(at + 1)) << 8);
}

// Joins two 16-bit halves, low half first. The bytes 50 4B 01 02 give 0x4B50 and 0x0201, hence
// 0x02014B50, the signature expected of a central directory header.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return Read16(bytes, at) | (Read16(bytes, at + 2) << 16);
}

// Name -> contents of a zip without an archive comment; entries are read only when stored,
// which is how the content builder writes them (others map to an empty text).
std::map<std::string, std::string> ZipEntries(const std::vector<std::uint8_t>& zip) {
    std::map<std::string, std::string> entries;
    // Without a comment the end record is exactly 22 bytes, so it must start 22 bytes before the
    // end. The size is tested first because the subtraction is unsigned and would wrap on a
    // shorter file. ADD_FAILURE is used because the ASSERT macros need a function returning void;
    // the caller goes on with an empty map.
    if (zip.size() < 22 || Read32(zip, zip.size() - 22) != 0x06054b50) {
        ADD_FAILURE() << "no end-of-central-directory record";
        return entries;
    }
    // The entry count sits 10 bytes into the end record and the directory offset 16 bytes in,
    // which is 12 and 6 bytes before the end of the file.
    const std::uint32_t count = Read16(zip, zip.size() - 12);
    std::size_t at = Read32(zip, zip.size() - 6);
    for (std::uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(Read32(zip, at), 0x02014b50u);
        const std::uint32_t method = Read16(zip, at + 10);
        // This is the compressed size, which for a stored entry equals the length of its contents.
        const std::uint32_t size = Read32(zip, at + 20);
        const std::uint32_t nameLength = Read16(zip, at + 28);
        // The extra field and the entry comment follow the name in the central header. Their
        // lengths matter only for reaching the next header.
        const std::uint32_t skip = Read16(zip, at + 30) + Read16(zip, at + 32);
        const std::uint32_t local = Read32(zip, at + 42);
        const std::string name(zip.begin() + static_cast<std::ptrdiff_t>(at + 46),
                               zip.begin() + static_cast<std::ptrdiff_t>(at + 46 + nameLength));
        EXPECT_EQ(Read32(zip, local), 0x04034b50u) << name;
        // The local header has 30 fixed bytes, then its own name and extra field. Those lengths
        // are read again here because the local extra field may differ from the central one. With
        // a local header at 0, the name manifest.json (13 bytes) and no extra field, the data
        // starts at 43.
        const std::size_t data = local + 30 + Read16(zip, local + 26) + Read16(zip, local + 28);
        // An entry whose data would run past the end of the archive also maps to an empty text. A
        // manifest in that state then fails to parse in the tests below.
        entries[name] = method == 0 && data + size <= zip.size()
                            ? std::string(zip.begin() + static_cast<std::ptrdiff_t>(data),
                                          zip.begin() + static_cast<std::ptrdiff_t>(data + size))
                            : std::string();
        at += 46 + nameLength + skip;
    }
    return entries;
}

// On POSIX systems a backslash is an ordinary file name character, so a catalogue path written
// with backslashes would not resolve until it is converted. The argument is a copy, and the
// caller's string stays as it was.
std::string SlashPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

class CatalogueAssets : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so all the tests share one parsed catalogue.
    // With exceptions switched off, broken JSON leaves a discarded value, which Loaded() then
    // reports.
    static void SetUpTestSuite() {
        std::ifstream file(Assets / "catalogue.json");
        _catalogue = json::parse(file, nullptr, false);
    }

    // The order matters: the catalogue is not const, so indexing it without the contains() check
    // would insert a null addons member or throw on a non-object.
    static bool Loaded() {
        return !_catalogue.is_discarded() && _catalogue.contains("addons") &&
               _catalogue["addons"].is_array();
    }
    // Call only after Loaded() has been asserted, as each test here does on its first line.
    static const json& Addons() { return _catalogue["addons"]; }

private:
    static inline json _catalogue;
};

TEST_F(CatalogueAssets, EveryEntryIsCompleteInBothLanguages) {
    ASSERT_TRUE(Loaded()) << "assets/catalogue.json is not valid JSON with an addons list";
    ASSERT_GE(Addons().size(), 24u);
    const std::regex idPattern("[a-z0-9-]+");
    std::set<std::string> ids;
    int longDescriptions = 0;
    for (const auto& addon : Addons()) {
        const std::string id = addon.value("id", "");
        SCOPED_TRACE(id);
        // regex_match has to cover the whole id, so an entry without an id, read as an empty
        // string, fails here.
        EXPECT_TRUE(std::regex_match(id, idPattern));
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id";
        for (const char* field : {"name", "shortDescription", "description", "supportedVersions"}) {
            for (const char* language : {"English", "Indonesian"}) {
                // Fatal, because reading a missing language as a string on the next line would
                // throw.
                ASSERT_TRUE(addon[field].contains(language)) << field << " " << language;
                EXPECT_FALSE(addon[field][language].get<std::string>().empty())
                    << field << " " << language;
            }
        }
        // Long enough that the add-on page cuts it into blocks (two of 800 characters).
        const auto& description = addon["description"];
        // An entry counts only if both languages are long enough, and size() measures bytes of the
        // text.
        if (description["English"].get<std::string>().size() >= 1600 &&
            description["Indonesian"].get<std::string>().size() >= 1600) {
            ++longDescriptions;
        }
        EXPECT_GE(addon["images"].size(), 2u);
        EXPECT_LE(addon["images"].size(), 5u);
    }
    EXPECT_GE(longDescriptions, 6);
}

TEST_F(CatalogueAssets, EveryReferencedFileExistsInsideAssets) {
    ASSERT_TRUE(Loaded()) << "assets/catalogue.json is not valid JSON with an addons list";
    for (const auto& addon : Addons()) {
        SCOPED_TRACE(addon.value("id", ""));
        std::vector<std::string> paths = {addon["preview"], addon["file"]};
        for (const auto& image : addon["images"]) {
            paths.push_back(image);
        }
        for (const auto& path : paths) {
            const std::string relative = SlashPath(path);
            // Joining an absolute path to Assets would replace the folder altogether, and a ".."
            // could climb out of it, so both are refused before the existence check can mean
            // "inside assets".
            EXPECT_FALSE(fs::path(relative).is_absolute()) << relative;
            EXPECT_EQ(relative.find(".."), std::string::npos) << relative;
            EXPECT_TRUE(fs::is_regular_file(Assets / relative)) << relative;
        }
        const auto preview = ReadBytes(Assets / SlashPath(addon["preview"]));
        // Fatal because the bytes are indexed next, and an unreadable file arrives here as an
        // empty vector.
        ASSERT_GE(preview.size(), 3u);
        EXPECT_EQ(preview[0], 0xFF);  // JPEG start-of-image marker
        EXPECT_EQ(preview[1], 0xD8);
    }
}

TEST_F(CatalogueAssets, EveryAddonFileIsAnImportableArchive) {
    ASSERT_TRUE(Loaded()) << "assets/catalogue.json is not valid JSON with an addons list";
    for (const auto& addon : Addons()) {
        const std::string file = SlashPath(addon["file"]);
        SCOPED_TRACE(file);
        const auto entries = ZipEntries(ReadBytes(Assets / file));
        // Each manifest marks one pack folder ("" for a .mcpack, one per pack in a .mcaddon).
        std::set<std::string> moduleTypes;
        int packs = 0;
        for (const auto& [name, contents] : entries) {
            if (fs::path(name).filename() != "manifest.json") {
                continue;
            }
            ++packs;
            // Cutting the 13 characters of the file name leaves the folder with its slash:
            // "a/manifest.json" gives "a/", so the icon is looked up as "a/pack_icon.png". A
            // manifest at the root gives an empty folder.
            const std::string folder =
                name.substr(0, name.size() - std::string("manifest.json").size());
            EXPECT_TRUE(entries.count(folder + "pack_icon.png")) << folder;
            const json manifest = json::parse(contents, nullptr, false);
            // This also catches a manifest that was compressed and not stored, since ZipEntries
            // returns it as an empty text.
            ASSERT_FALSE(manifest.is_discarded()) << name;
            EXPECT_EQ(manifest.value("format_version", 0), 2) << name;
            EXPECT_TRUE(manifest["header"].contains("uuid")) << name;
            EXPECT_EQ(manifest["header"]["version"], json({1, 0, 0})) << name;
            for (const auto& module : manifest["modules"]) {
                // Types are gathered over all packs of the file, so in a .mcaddon either pack may
                // supply the "resources" module required below.
                moduleTypes.insert(module.value("type", ""));
            }
        }
        const bool isAddon = file.ends_with(".mcaddon");
        EXPECT_TRUE(isAddon || file.ends_with(".mcpack"));
        EXPECT_EQ(packs, isAddon ? 2 : 1);
        EXPECT_TRUE(moduleTypes.count("resources"));
    }
}

TEST_F(CatalogueAssets, PackUuidsAreVersionFourShapedAndDistinct) {
    ASSERT_TRUE(Loaded()) << "assets/catalogue.json is not valid JSON with an addons list";
    // Version nibble 4, RFC 4122 variant bits 10, lower-case hex.
    const std::regex versionFour(
        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    // Declared outside the loop over the add-ons, so uuids must differ across the whole catalogue,
    // while headers and dependencies start afresh for each file.
    std::map<std::string, std::string> owners;  // uuid -> where it was first seen
    for (const auto& addon : Addons()) {
        const std::string file = SlashPath(addon["file"]);
        std::set<std::string> headers;
        std::vector<std::string> dependencies;
        for (const auto& [name, contents] : ZipEntries(ReadBytes(Assets / file))) {
            if (fs::path(name).filename() != "manifest.json") {
                continue;
            }
            const json manifest = json::parse(contents, nullptr, false);
            ASSERT_FALSE(manifest.is_discarded()) << file << ": " << name;
            std::vector<std::pair<std::string, std::string>> own = {
                {"header", manifest["header"].value("uuid", "")}};
            for (const auto& module : manifest["modules"]) {
                own.emplace_back("module", module.value("uuid", ""));
            }
            // The header is the first element of own, so front() is the pack's header uuid. Module
            // uuids are left out, and a dependency that names one is reported as unknown.
            headers.insert(own.front().second);
            for (const auto& [role, uuid] : own) {
                const std::string where = file + ": " + name + " " + role;
                EXPECT_TRUE(std::regex_match(uuid, versionFour)) << where << " uuid " << uuid;
                // emplace leaves an existing key untouched and returns its position, so on a
                // repeat first->second still tells where the uuid was seen first.
                const auto [first, added] = owners.emplace(uuid, where);
                EXPECT_TRUE(added) << where << " repeats the uuid of " << first->second;
            }
            // A manifest without dependencies yields the empty default array, and the loop does
            // nothing.
            for (const auto& dependency : manifest.value("dependencies", json::array())) {
                dependencies.push_back(dependency.value("uuid", ""));
            }
        }
        // A behaviour pack depends on the resource pack shipped beside it.
        for (const std::string& dependency : dependencies) {
            // Checked only once all packs of the file are read, because a pack may depend on a
            // header that comes later in name order.
            EXPECT_TRUE(headers.count(dependency)) << file << " depends on unknown " << dependency;
        }
    }
}

TEST(CatalogueAssetsSize, AssetsFolderStaysSmall) {
    std::uintmax_t total = 0;
    for (const auto& item : fs::recursive_directory_iterator(Assets)) {
        // Folders are skipped, as file_size() is meaningful for regular files only.
        if (item.is_regular_file()) {
            total += item.file_size();
        }
    }
    // The limit is 6 MiB, or 6,291,456 bytes, summed over all subfolders.
    EXPECT_LE(total, 6u * 1024u * 1024u);
}

}  // namespace
