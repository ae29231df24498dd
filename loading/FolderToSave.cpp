/*
 * Hands out a reference to a function-local static, so callers may keep it.
 */
#include "loading/FolderToSave.h"

#include "engine/platform/Paths.h"

namespace catalogue {

const std::filesystem::path& FolderToSave::FolderPath() {
    static const std::filesystem::path folder = engine::Paths::PersistentDataPath() / "cache";
    return folder;
}

}  // namespace catalogue
