#include "loading/AddonOpener.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/platform/FileOpener.h"
#include "engine/platform/Paths.h"
#include "loading/AddonArchiveCheck.h"

namespace {

namespace fs = std::filesystem;

fs::path& GameFolder() {
    static fs::path folder = AddonOpener::DefaultGameDataFolder;
    return folder;
}

// Both paths canonical: `file` lies somewhere below `folder`.
bool IsInside(const fs::path& file, const fs::path& folder) {
    const auto [mismatch, rest] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return mismatch == folder.end() && rest != file.end();
}

// A path to hand over, or the result that ends the hand-over before anything starts.
struct Checked {
    fs::path file;
    std::optional<OpenAddonResult> result;
};

// Throws for a file the opener must not be given.
Checked Check(const fs::path& pathToAddon) {
    std::error_code error;
    if (pathToAddon.empty() || !fs::is_regular_file(pathToAddon, error)) {
        engine::Log::Info("no add-on file to open at '" + pathToAddon.string() + "'");
        return {{}, OpenAddonResult::Deleted};
    }
    // Resolved, so neither a link nor ".." can lead the opener elsewhere, and absolute, so the
    // program never reads the path as an option.
    fs::path file = fs::canonical(pathToAddon);
    const fs::path dataFolder = fs::canonical(engine::Paths::PersistentDataPath());
    if (!IsInside(file, dataFolder)) {
        throw std::runtime_error("refused to open '" + file.string() +
                                 "': it lies outside the data folder '" + dataFolder.string() +
                                 "'");
    }
    if (!fs::is_directory(AddonOpener::GameDataFolder(), error)) {
        engine::Log::Info("the game is not installed: no folder '" +
                          AddonOpener::GameDataFolder().string() + "'");
        return {{}, OpenAddonResult::NotInstalled};
    }
    return {std::move(file), std::nullopt};
}

struct HandOver {
    // What is wrong with the file, when it was not handed over.
    std::optional<std::string> damaged;
    engine::FileOpener::Result opened;
};

OpenAddonResult FromOpener(const engine::FileOpener::Result& opened, const fs::path& file) {
    switch (opened.outcome) {
        case engine::FileOpener::Outcome::Opened:
            return OpenAddonResult::Success;
        case engine::FileOpener::Outcome::NoApplication:
            engine::Log::Info("nothing can open '" + file.string() + "': " + opened.reason);
            return OpenAddonResult::NotInstalled;
        case engine::FileOpener::Outcome::Failed:
            break;
    }
    engine::UnhandledExceptions::Report(
        std::runtime_error("cannot hand '" + file.string() + "' to the game: " + opened.reason));
    return OpenAddonResult::Unknown;
}

}  // namespace

const fs::path& AddonOpener::GameDataFolder() {
    return GameFolder();
}

void AddonOpener::SetGameDataFolder(fs::path folder) {
    GameFolder() = std::move(folder);
}

engine::Task<OpenAddonResult> AddonOpener::OpenAddon(fs::path pathToAddon) {
    // No co_await inside the try blocks: the checks and the reading of the outcome are plain
    // calls around the one wait.
    fs::path file;
    try {
        const Checked checked = Check(pathToAddon);
        if (checked.result) {
            co_return *checked.result;
        }
        file = checked.file;
    } catch (const std::exception& failure) {
        engine::UnhandledExceptions::Report(failure);
        co_return OpenAddonResult::Unknown;
    }
    // Named: GCC 12 destroys a temporary of a co_await expression twice. The archive is read on
    // the worker too, before every hand-over: a file cut short or damaged since it was prepared
    // must not reach the game.
    auto handOver = [file]() -> HandOver {
        if (auto problem = AddonArchiveCheck::Problem(file)) {
            std::error_code ignored;
            fs::remove(file, ignored);
            return {std::move(problem), {}};
        }
        return {std::nullopt, engine::FileOpener::OpenWith(file)};
    };
    HandOver handedOver = co_await engine::RunOnWorker(std::move(handOver));
    if (handedOver.damaged) {
        engine::Log::Warning("the add-on file '" + file.string() + "' is damaged (" +
                             *handedOver.damaged + "); it is deleted and must be prepared again");
        co_return OpenAddonResult::Deleted;
    }
    co_return FromOpener(handedOver.opened, file);
}
