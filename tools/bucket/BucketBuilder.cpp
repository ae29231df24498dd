/*
 * Turns an assets folder and its catalogue into a folder laid out by object key, with a JSON list
 * describing each add-on. Build loads the catalogue through two readers, checks the output folder,
 * then for each entry writes the text files, copies the pictures and the add-on, and adds an item
 * to the list. All output goes through one Writer, which checks keys, skips unchanged content and
 * keeps the totals. Failures detected along the way are thrown as exceptions, and files already in
 * the output folder that the catalogue no longer names are not removed.
 */
#include "tools/bucket/BucketBuilder.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/BucketObjectsLoader.h"
#include "data/CatalogueFile.h"
#include "engine/platform/AtomicFile.h"
#include "loading/ObjectKey.h"
#include "loading/Sha256.h"
#include "tools/content/ContentCatalogue.h"

namespace bucket {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Starts from an explicit array, so that no texts give [] rather than null. The language is stored
// as its enum number.
ordered_json LocalizedStrings(const std::vector<catalogue::LocalizedString>& texts) {
    ordered_json list = ordered_json::array();
    for (const catalogue::LocalizedString& text : texts) {
        list.push_back({{"Language", static_cast<int>(text.Language)}, {"Item", text.Item}});
    }
    return list;
}

// Hashes in 64 KiB pieces, so the file is not held in memory whole.
std::string FileSha256(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    catalogue::Sha256 digest;
    std::vector<char> buffer(1 << 16);
    // The last, short read reports failure yet still delivers bytes, hence the gcount() test. A
    // file of 100,000 bytes gives 65,536, then 34,464 with a failed read, then 0, which ends the
    // loop.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        digest.Add(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw std::runtime_error(file.string() + ": cannot read");
    }
    return catalogue::Sha256::Hex(digest.Finish());
}

// The form of an HTTP Last-Modified ("Thu, 02 May 2024 08:00:00 GMT"), whatever the locale.
std::string HttpDate(std::chrono::sys_seconds time) {
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // Four-digit years keep the text at 29 characters, which fits the buffer with its terminator.
    if (::gmtime_r(&seconds, &utc) == nullptr || utc.tm_year + 1900 > 9999) {
        throw std::runtime_error("a file time out of range");
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Days[utc.tm_wday],
                  utc.tm_mday, Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

// Returns its own argument, so that a key can be checked inside the expression that uses it. The
// result lives only as long as that argument.
const std::string& CheckedKey(const std::string& key) {
    if (const auto problem = catalogue::ObjectKey::Problem(key)) {
        throw std::runtime_error("key " + catalogue::ObjectKey::Quoted(key) +
                                 " refused: " + *problem);
    }
    return key;
}

// Accepts a missing folder, an empty one, or one that holds an object list. This keeps a mistyped
// path from filling an unrelated folder with bucket files.
void CheckOutputFolder(const fs::path& bucketFolder) {
    if (!fs::exists(bucketFolder)) {
        return;
    }
    if (!fs::is_directory(bucketFolder)) {
        throw std::runtime_error(bucketFolder.string() + ": not a folder");
    }
    const bool empty = fs::directory_iterator(bucketFolder) == fs::directory_iterator();
    if (!empty && !fs::exists(bucketFolder / catalogue::BucketObjectsLoader::BucketObjectsKey)) {
        throw std::runtime_error(bucketFolder.string() +
                                 ": holds files but no object list; give an empty folder or an "
                                 "earlier bucket");
    }
}

// Puts files under the bucket folder by key. Copy passes its content to Text, so both share the
// key check, the comparison with what is there and the counting.
class Writer {
public:
    explicit Writer(fs::path folder) : _folder(std::move(folder)) {}

    // A file that already holds the content is left as it is, so that its time, and with it the
    // server's Last-Modified, changes only with the content.
    void Text(const std::string& key, const std::string& content) {
        // The key is checked before any folder is made, so a refused key leaves nothing behind.
        const fs::path target = _folder / CheckedKey(key);
        fs::create_directories(target.parent_path());
        if (!HoldsContent(target, content)) {
            if (auto failure = engine::AtomicFile::Write(target, content)) {
                throw std::runtime_error(*failure);
            }
        }
        // Counted even when the file was left alone: the summary describes the keys put in the
        // bucket, not the writes done. A key given twice counts twice.
        Count(content.size());
    }

    // The copy takes the source's time in whole seconds, as a web server sends it; returns it.
    std::chrono::sys_seconds Copy(const fs::path& source, const std::string& key) {
        std::ifstream in(source, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // A source that did not open is failed but not at its end, so it is caught here. An empty
        // source sets the failure on `content` only and passes as an empty string.
        if (!in.good() && !in.eof()) {
            throw std::runtime_error("cannot read " + source.string());
        }
        std::error_code error;
        const auto sourceTime = fs::last_write_time(source, error);
        if (error) {
            throw std::runtime_error(source.string() +
                                     ": cannot read its time: " + error.message());
        }
        const auto time =
            std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(sourceTime));
        Text(key, content.str());
        // Must follow Text, since writing gives the file the current time. It also runs when Text
        // kept the file, so the copy's time follows the source even if only that changed.
        fs::last_write_time(_folder / key, std::chrono::file_clock::from_sys(time), error);
        if (error) {
            throw std::runtime_error((_folder / key).string() +
                                     ": cannot set its time: " + error.message());
        }
        return time;
    }

    BucketSummary summary;

private:
    // True only for a regular file with exactly these bytes. A symbolic link is not followed and
    // counts as different, and the size is compared first to avoid reading files that cannot
    // match.
    static bool HoldsContent(const fs::path& file, const std::string& content) {
        std::error_code error;
        if (!fs::is_regular_file(fs::symlink_status(file, error)) ||
            fs::file_size(file, error) != content.size() || error) {
            return false;
        }
        std::ifstream in(file, std::ios::binary);
        std::string held(content.size(), '\0');
        return in.read(held.data(), static_cast<std::streamsize>(held.size())) && held == content;
    }

    void Count(std::uintmax_t bytes) {
        ++summary.files;
        summary.bytes += bytes;
    }

    fs::path _folder;
};

}  // namespace

// Reads and compares the catalogue and checks the output folder before the first write, so a
// failure there leaves the bucket untouched.
BucketSummary BucketBuilder::Build(const fs::path& assetsFolder, const fs::path& bucketFolder) {
    const fs::path catalogueFile = assetsFolder / catalogue::CatalogueFile::FileName;
    const auto records = catalogue::CatalogueFile::Load(catalogueFile);
    const auto entries = content::ContentCatalogue::Load(catalogueFile);
    // The loops below pair the two readings by index, so they must have the same length.
    if (records.size() != entries.size()) {
        throw std::runtime_error(catalogueFile.string() + ": entries read differently");
    }
    CheckOutputFolder(bucketFolder);
    Writer writer(bucketFolder);

    ordered_json list = ordered_json::array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const content::ContentEntry& entry = entries[i];
        const catalogue::AddonPageDataElements& record = records[i];
        const std::string nameKey = "names/" + entry.id + ".json";
        const std::string descriptionKey = "descriptions/" + entry.id + ".json";

        // ordered_json keeps the keys in this order, so an unchanged catalogue gives the same
        // bytes and Text leaves the file and its time alone.
        ordered_json name = {
            {"Name", LocalizedStrings(record.AddonName.Name)},
            {"ShortDescription", LocalizedStrings(record.AddonShortDescription.ShortDescription)}};
        writer.Text(nameKey, name.dump(2) + "\n");
        ordered_json description = {
            {"Description", LocalizedStrings(record.AddonTextFill.Description)}};
        // Without supported versions the key is left out; a present but empty list is written as
        // [].
        if (record.AddonTextFill.SupportedVersions) {
            description["SupportedVersions"] =
                LocalizedStrings(*record.AddonTextFill.SupportedVersions);
        }
        writer.Text(descriptionKey, description.dump(2) + "\n");

        writer.Copy(assetsFolder / entry.preview, entry.preview);
        for (const std::string& image : entry.images) {
            writer.Copy(assetsFolder / image, image);
        }
        // The add-on's time is the only one kept, because the list states it as LastModified.
        const std::chrono::sys_seconds addonTime =
            writer.Copy(assetsFolder / entry.file, entry.file);

        // Digest and size are taken from the copy in the bucket, so they describe the file that
        // the key leads to. That needs the copy to be made first.
        ordered_json item = {{"AddonNameFileKey", nameKey},
                             {"PreviewImageKey", entry.preview},
                             {"DescriptionKey", descriptionKey},
                             {"ImageKeys", entry.images},
                             {"AddonKey", entry.file},
                             {"Sha256", FileSha256(bucketFolder / entry.file)},
                             {"Size", fs::file_size(bucketFolder / entry.file)},
                             {"LastModified", HttpDate(addonTime)}};
        if (!record.Category.empty()) {
            item["Category"] = record.Category;
        }
        list.push_back(std::move(item));
    }
    // Written last, when the files it names are in place.
    writer.Text(catalogue::BucketObjectsLoader::BucketObjectsKey, list.dump(2) + "\n");
    // Files and bytes were counted by the writer, this list included. One entry with two images
    // gives 2 texts, 1 preview, 2 images, 1 add-on and the list: 7 files, 1 add-on.
    writer.summary.addons = static_cast<int>(entries.size());
    return writer.summary;
}

}  // namespace bucket
