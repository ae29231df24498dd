#pragma once
// Fixture for language tests: an empty preference file in a fresh temporary folder, the device
// language pinned to English, and the process-wide NowLanguage (made from the shipped locale list)
// set to English. Exceptions escaping component hooks are collected.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/UnhandledExceptions.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "prefs/language/NowLanguage.h"

namespace catalogue::testing {

class LanguageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "language-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Prefs::Open(PrefsFile());
        engine::DeviceLanguage::Override(engine::SystemLanguage::English);
        // Other suites move the packaged assets folder; the holder reads the shipped locale list.
        const std::filesystem::path assets = engine::Paths::PackagedAssetsPath();
        engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
        NowLanguage::Instance().SetLanguage(engine::SystemLanguage::English);
        engine::Paths::SetPackagedAssetsPath(assets);
        // Every test starts from an empty store, whatever making or setting the holder wrote.
        std::filesystem::remove(PrefsFile());
        engine::Prefs::Open(PrefsFile());
        engine::UnhandledExceptions::SetReporter(
            [this](const std::exception& error) { reported.emplace_back(error.what()); });
    }

    void TearDown() override {
        engine::UnhandledExceptions::SetReporter(nullptr);
        engine::DeviceLanguage::ClearOverride();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path PrefsFile() const { return folder / "prefs.json"; }
    // The stored language as a fresh read of the file sees it.
    int StoredLanguage() const {
        return engine::Prefs(PrefsFile()).GetInt(NowLanguage::LanguageKey, -1);
    }

    std::filesystem::path folder;
    // Exceptions that escaped component hooks.
    std::vector<std::string> reported;
};

}  // namespace catalogue::testing
