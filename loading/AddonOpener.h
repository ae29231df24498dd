#pragma once
// Hands a prepared add-on file to the game through the desktop's open-with program (see
// engine::FileOpener), after checking that it can work: the file must be a regular file inside the
// app's data folder, and the game's data folder must exist (the test for an installed game), and
// the file must be a whole archive (checked before every hand-over; a damaged one is deleted and
// reported as Deleted, so it is prepared again).
// A small value built once where the app is composed (with the game's folder from the hand-over
// settings) and handed to the page that opens add-ons. Failures are results, never exceptions;
// unexpected ones are reported as unhandled exceptions. Main thread only.

#include <filesystem>
#include <utility>

#include "engine/core/Task.h"
#include "loading/OpenAddonResult.h"

namespace catalogue {

class AddonOpener {
public:
    static constexpr const char* DefaultGameDataFolder =
        "/storage/emulated/0/Android/data/com.mojang.minecraftpe";

    // `gameDataFolder`: the folder whose presence shows that the game is installed.
    explicit AddonOpener(std::filesystem::path gameDataFolder = DefaultGameDataFolder)
        : _gameDataFolder(std::move(gameDataFolder)) {}

    const std::filesystem::path& GameDataFolder() const { return _gameDataFolder; }

    // The checks run at once; the open-with program then runs on a worker thread and the task
    // completes on the main thread. A file outside the data folder is refused (Unknown, reported),
    // without starting anything. The opener must outlive the task.
    engine::Task<OpenAddonResult> OpenAddon(std::filesystem::path pathToAddon) const;

private:
    std::filesystem::path _gameDataFolder;
};

}  // namespace catalogue
