#include "engine/platform/Paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* AppFolderName = "addon-catalogue";

struct PathsState {
    std::mutex mutex;
    std::optional<std::filesystem::path> persistentData;
    bool persistentDataCreated = false;
    std::optional<std::filesystem::path> packagedAssets;
    std::optional<std::filesystem::path> temporary;
};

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
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("cannot create folder '" + folder.string() + "': " + error.message());
    }
}

std::filesystem::path SystemTemporaryFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

std::filesystem::path DefaultPersistentDataPath() {
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / AppFolderName;
    }
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / ".local" / "share" / AppFolderName;
    }
    std::filesystem::path fallback = SystemTemporaryFolder() / AppFolderName / "data";
    Log::Warning("neither XDG_DATA_HOME nor HOME is set; keeping data in '" + fallback.string() +
                 "'");
    return fallback;
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.persistentData) {
        state.persistentData = DefaultPersistentDataPath();
    }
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
    state.persistentDataCreated = false;
}

std::filesystem::path Paths::PackagedAssetsPath() {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.packagedAssets) {
        return *state.packagedAssets;
    }
    const char* fromEnvironment = std::getenv("CATALOGUE_ASSETS_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    std::error_code error;
    if (std::filesystem::is_directory(CATALOGUE_SOURCE_ASSETS_DIR, error)) {
        return CATALOGUE_SOURCE_ASSETS_DIR;
    }
    return InstalledAssetsPath(std::filesystem::read_symlink("/proc/self/exe", error));
}

std::filesystem::path Paths::InstalledAssetsPath(const std::filesystem::path& program) {
    return program.parent_path().parent_path() / "share" / AppFolderName / "assets";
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
        state.temporary = SystemTemporaryFolder() / AppFolderName;
        CreateFolder(*state.temporary);
    }
    return *state.temporary;
}

}  // namespace engine
