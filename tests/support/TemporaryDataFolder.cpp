// Every app test runs against a data folder of its own, so no test reads or writes the user's
// preferences, copies or analytics.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Analytics.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"

namespace {

class TemporaryDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("catalogue-app-tests-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::Paths::SetPersistentDataPath(_folder);
        engine::Prefs::Open(_folder / "prefs.json");
        engine::Analytics::Instance().SetFile(_folder / "analytics.jsonl");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

private:
    std::filesystem::path _folder;
};

[[maybe_unused]] ::testing::Environment* const temporaryDataFolder =
    ::testing::AddGlobalTestEnvironment(new TemporaryDataFolder);

}  // namespace
