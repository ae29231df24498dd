/*
 * Walks a folder tree once and deletes regular files whose names carry the unfinished-copy
 * pattern. Run() does the walking, leaving out the keys folder, and asks IsTemporaryName() about
 * each regular file. A file that cannot be removed is logged and passed over, and the result
 * counts actual removals.
 */
#include "loading/UnfinishedCopySweep.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/core/Log.h"
#include "loading/PackagedAssetRequest.h"

bool UnfinishedCopySweep::IsTemporaryName(std::string_view fileName) {
    const std::string_view marker = PackagedAssetRequest::TemporaryMarker;
    const std::size_t at = fileName.rfind(marker);
    // A marker at position 0 has no target name before it, so the name is refused.
    if (at == std::string_view::npos || at == 0) {
        return false;
    }
    const std::string_view unique = fileName.substr(at + marker.size());
    // Length and characters must both fit, so a longer ending or one with a dot is kept.
    return unique.size() == PackagedAssetRequest::TemporaryUniqueLength &&
           std::all_of(unique.begin(), unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

int UnfinishedCopySweep::Run(const std::filesystem::path& folder,
                             const std::filesystem::path& keysFolder) {
    const std::filesystem::path skipped = keysFolder.lexically_normal();
    int removed = 0;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entries(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    if (error) {
        // A folder that does not exist yet is normal and gives 0 without a warning.
        if (error != std::errc::no_such_file_or_directory) {
            engine::Log::Warning("cannot look for unfinished copies in '" + folder.string() +
                                 "': " + error.message());
        }
        return 0;
    }
    for (auto entry = entries; entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        if (error) {
            engine::Log::Warning("cannot look for unfinished copies in '" + folder.string() +
                                 "': " + error.message());
            break;
        }
        std::error_code typeError;
        if (!skipped.empty() && entry->path().lexically_normal() == skipped) {
            entry.disable_recursion_pending();
            continue;
        }
        // symlink_status looks at the link itself, so a link with a matching name stays.
        if (!std::filesystem::is_regular_file(entry->symlink_status(typeError)) ||
            !IsTemporaryName(entry->path().filename().string())) {
            continue;
        }
        std::error_code removeError;
        if (std::filesystem::remove(entry->path(), removeError)) {
            // remove() returning false without an error means the file was already gone: neither
            // counted nor logged.
            ++removed;
        } else if (removeError) {
            engine::Log::Warning("cannot remove the unfinished copy '" + entry->path().string() +
                                 "': " + removeError.message());
        }
    }
    if (removed > 0) {
        engine::Log::Info("removed " + std::to_string(removed) + " unfinished cop" +
                          (removed == 1 ? "y" : "ies") + " from an earlier run");
    }
    return removed;
}
