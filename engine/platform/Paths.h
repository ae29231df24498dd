#pragma once
// The folders the app reads and writes: its persistent data folder, the packaged ("streaming")
// assets folder and a temporary folder. Thread-safe. The data and temporary folders are created on
// first use; a folder that cannot be created is logged and still returned, so the writes into it
// fail and report themselves.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Paths {
public:
    // The name of the app's own folders (data, temporary, installed assets), set by the program;
    // until then the program's file name. Throws std::invalid_argument for a name that is not one
    // plain folder name.
    static void SetAppFolderName(std::string name);
    static std::string AppFolderName();

    // $XDG_DATA_HOME/<app folder>, else ~/.local/share/<app folder>, unless set.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // The setter's folder, else LookUpPackagedAssets for this program and the tree it was built
    // from.
    static std::filesystem::path PackagedAssetsPath();
    static void SetPackagedAssetsPath(std::filesystem::path path);
    // The environment's folder ($CATALOGUE_ASSETS_DIR) when not empty, else the installed one
    // beside the program when it is a folder, else the source tree's when the program lies inside
    // that tree (a build folder) and it is a folder, else the installed one. An installed program
    // thus never reads a source tree's assets.
    static std::filesystem::path LookUpPackagedAssets(
        const std::string& fromEnvironment, const std::filesystem::path& program,
        const std::filesystem::path& sourceAssets,
        const std::function<bool(const std::filesystem::path&)>& isFolder);
    // Where `make install` puts the assets for a program installed as `program`:
    // <prefix>/bin/program -> <prefix>/share/<app folder>/assets.
    static std::filesystem::path InstalledAssetsPath(const std::filesystem::path& program);

    // A folder of this app inside the system's temporary folder.
    static std::filesystem::path TemporaryPath();
};

}  // namespace engine
