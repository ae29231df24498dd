#pragma once
// Hands a prepared add-on file to the game through the desktop's open-with program (see
// engine::FileOpener), after checking that it can work: the file must be a regular file inside the
// app's data folder, and the game's data folder must exist (the test for an installed game), and
// the file must be a whole archive (checked before every hand-over; a damaged one is deleted and
// reported as Deleted, so it is prepared again).
// Failures are results, never exceptions; unexpected ones are reported as unhandled exceptions.
// Main thread only.

#include <filesystem>

#include "engine/core/Task.h"
#include "loading/OpenAddonResult.h"

class AddonOpener {
public:
    static constexpr const char* DefaultGameDataFolder =
        "/storage/emulated/0/Android/data/com.mojang.minecraftpe";

    // The folder whose presence shows that the game is installed; DefaultGameDataFolder unless
    // set.
    static const std::filesystem::path& GameDataFolder();
    static void SetGameDataFolder(std::filesystem::path folder);

    // The checks run at once; the open-with program then runs on a worker thread and the task
    // completes on the main thread. A file outside the data folder is refused (Unknown, reported),
    // without starting anything.
    static engine::Task<OpenAddonResult> OpenAddon(std::filesystem::path pathToAddon);
};
