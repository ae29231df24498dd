#pragma once
// Removes what copies that never finished left behind: a run killed mid-copy leaves its temporary
// "<target>.part-XXXXXX" file (see PackagedAssetRequest) beside the target for ever. Run at start,
// before any loader, so no copy of this run can be in progress. Main thread only.

#include <filesystem>
#include <string_view>

class UnfinishedCopySweep {
public:
    // Whether `fileName` is such a temporary file's name.
    static bool IsTemporaryName(std::string_view fileName);
    // Removes every such file under `folder` (not following links), except below `keysFolder`,
    // where files are named by outside keys and a key may look like such a name; returns how
    // many went. Failures are logged and the sweep goes on.
    static int Run(const std::filesystem::path& folder,
                   const std::filesystem::path& keysFolder = {});
};
