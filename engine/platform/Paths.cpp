/*
 * Works out the app's folders and keeps the answers in one mutex-guarded state shared by the
 * setters and getters. The data and temporary folders are derived from the app folder name on
 * first request, created, and then served from that state. The assets folder is looked up afresh
 * on each call unless it was set, and is never created here. The mutex is not recursive, so code
 * that already holds it must call FolderName; AppFolderName takes the lock itself.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An empty optional means "not decided yet". persistentDataSet tells a folder given by the setter
// from a derived one, which a new app folder name discards.
struct PathsState {
    std::mutex mutex;
    std::optional<std::string> appFolderName;
    std::optional<std::filesystem::path> persistentData;
    bool persistentDataSet = false;
    bool persistentDataCreated = false;
    std::optional<std::filesystem::path> packagedAssets;
    std::optional<std::filesystem::path> temporary;
};

// Built on first use, so calls made while other static objects are still being initialised work
// too.
PathsState& State() {
    static PathsState state;
    return state;
}

// An absolute path from the environment, or nothing; relative values are ignored as XDG asks.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is not an error, so this can run on every start.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("cannot create folder '" + folder.string() + "': " + error.message());
    }
}

std::filesystem::path SystemTemporaryFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    // The lookup also fails when the folder named by the environment does not exist or is not a
    // directory.
    return error ? std::filesystem::path("/tmp") : folder;
}

std::string ProgramName() {
    std::error_code error;
    // Linux's link to the running program: /opt/shop/bin/shop gives "shop".
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error || program.filename().empty() ? "app" : program.filename().string();
}

// Caller holds the state's lock.
std::string FolderName(PathsState& state) {
    if (!state.appFolderName) {
        state.appFolderName = ProgramName();
    }
    return *state.appFolderName;
}

std::filesystem::path DefaultPersistentDataPath(const std::string& folderName) {
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / folderName;
    }
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / ".local" / "share" / folderName;
    }
    std::filesystem::path fallback = SystemTemporaryFolder() / folderName / "data";
    Log::Warning("neither XDG_DATA_HOME nor HOME is set; keeping data in '" + fallback.string() +
                 "'");
    return fallback;
}

// Whole components only: /src/tree-copy is not inside /src/tree.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty()) {
        return false;
    }
    // Compares component by component: for /src/tree/build/app and /src/tree the parts "/", "src"
    // and "tree" match and the folder runs out, so the result is true. A path equal to the folder
    // also counts as inside.
    auto inPath = path.begin();
    for (auto part = folder.begin(); part != folder.end(); ++part, ++inPath) {
        if (part->empty() && std::next(part) == folder.end()) {
            return true;  // a trailing separator
        }
        if (inPath == path.end() || *inPath != *part) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Paths::SetAppFolderName(std::string name) {
    // Any of these would make the derived folders point at the parent, above it or several levels
    // down.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos) {
        throw std::invalid_argument("app folder name '" + name + "' is not a plain folder name");
    }
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    state.appFolderName = std::move(name);
    // Folders derived from the old name follow the new one; a data folder that was set stays.
    if (!state.persistentDataSet) {
        state.persistentData.reset();
        state.persistentDataCreated = false;
    }
    state.temporary.reset();
}

std::string Paths::AppFolderName() {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    return FolderName(state);
}

std::filesystem::path Paths::PersistentDataPath() {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.persistentData) {
        state.persistentData = DefaultPersistentDataPath(FolderName(state));
    }
    // Marked as created even when CreateFolder failed, so the attempt and its log line come once
    // per folder, not on every call.
    if (!state.persistentDataCreated) {
        CreateFolder(*state.persistentData);
        state.persistentDataCreated = true;
    }
    return *state.persistentData;
}

void Paths::SetPersistentDataPath(std::filesystem::path path) {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    state.persistentData = std::move(path);
    state.persistentDataSet = true;
    state.persistentDataCreated = false;
}

std::filesystem::path Paths::PackagedAssetsPath() {
    {
        PathsState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.packagedAssets) {
            return *state.packagedAssets;
        }
    }
    // Unlocked: the installed folder's name takes the lock itself.
    const char* fromEnvironment = std::getenv("CATALOGUE_ASSETS_DIR");
    std::error_code error;
    // On failure the path is empty, which IsInside finds in no absolute source tree; the installed
    // path then becomes relative, starting at "share".
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return LookUpPackagedAssets(fromEnvironment == nullptr ? "" : fromEnvironment, program,
                                CATALOGUE_SOURCE_ASSETS_DIR,
                                [](const std::filesystem::path& folder) {
                                    std::error_code folderError;
                                    return std::filesystem::is_directory(folder, folderError);
                                });
}

std::filesystem::path Paths::LookUpPackagedAssets(
    const std::string& fromEnvironment, const std::filesystem::path& program,
    const std::filesystem::path& sourceAssets,
    const std::function<bool(const std::filesystem::path&)>& isFolder) {
    if (!fromEnvironment.empty()) {
        return fromEnvironment;
    }
    const std::filesystem::path installed = InstalledAssetsPath(program);
    if (isFolder(installed)) {
        return installed;
    }
    // Normalising removes "." and ".." so that the comparison by components holds. Source assets
    // in /src/tree/assets make /src/tree the tree, and /src/tree/build/app lies inside it.
    if (IsInside(program.lexically_normal(), sourceAssets.parent_path().lexically_normal()) &&
        isFolder(sourceAssets)) {
        return sourceAssets;
    }
    return installed;
}

std::filesystem::path Paths::InstalledAssetsPath(const std::filesystem::path& program) {
    // The first parent_path drops the program's name, the second its bin folder. AppFolderName
    // locks the state, so the caller must not hold that lock.
    return program.parent_path().parent_path() / "share" / AppFolderName() / "assets";
}

void Paths::SetPackagedAssetsPath(std::filesystem::path path) {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    state.packagedAssets = std::move(path);
}

std::filesystem::path Paths::TemporaryPath() {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.temporary) {
        // Kept until SetAppFolderName resets it; the folder is created only here, when the path is
        // derived.
        state.temporary = SystemTemporaryFolder() / FolderName(state);
        CreateFolder(*state.temporary);
    }
    return *state.temporary;
}

}  // namespace engine
