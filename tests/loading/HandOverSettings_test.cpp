// The hand-over settings file: the shipped one, defaults for what it leaves out, and a message
// naming the file and the entry for every bad value.

#include "loading/HandOverSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/FileOpener.h"
#include "loading/AddonOpener.h"
#include "tests/support/Files.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

// Gives each test a new folder of its own and removes it afterwards, so no settings file carries
// over from one test to another.
class HandOverSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "hand-over-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& content) {
        testfiles::WriteFile(folder / HandOverSettings::FileName, content);
        return folder / HandOverSettings::FileName;
    }

    fs::path folder;
};

// Fails when a built-in default and the shipped file drift apart, so a change to one has to be
// made in the other too.
TEST_F(HandOverSettingsTest, TheShippedFileHoldsTheBuiltInValues) {
    const HandOverSettings shipped = HandOverSettings::FromFile(
        fs::path(CATALOGUE_SOURCE_ASSETS_DIR) / "settings" / HandOverSettings::FileName);
    EXPECT_EQ(shipped.gameDataFolder, AddonOpener::DefaultGameDataFolder);
    EXPECT_EQ(shipped.openWithProgram, engine::FileOpener::DefaultProgram);
    EXPECT_EQ(shipped.openWithTimeLimit, engine::FileOpener::DefaultTimeLimit);
}

TEST_F(HandOverSettingsTest, AbsentFileAndAbsentKeysKeepTheBuiltInValues) {
    // none.json is never written, and its absence is no error.
    EXPECT_EQ(HandOverSettings::Load(folder / "none.json").openWithProgram,
              engine::FileOpener::DefaultProgram);
    const HandOverSettings partial =
        HandOverSettings::Load(Write(R"({"openWithTimeLimitSeconds": 2.5})"));
    // The limit is given in seconds but kept in milliseconds, so the fraction survives: 2.5
    // becomes 2500.
    EXPECT_EQ(partial.openWithTimeLimit, std::chrono::milliseconds(2500));
    EXPECT_EQ(partial.gameDataFolder, AddonOpener::DefaultGameDataFolder);
}

struct BadSettings {
    const char* name;
    const char* content;
    // Text that the error message must contain: the key at fault, or the kind of fault when the
    // file as a whole is wrong.
    const char* named;
};

// googletest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const BadSettings& bad, std::ostream* out) {
    *out << bad.name;
}

class HandOverSettingsErrorTest : public HandOverSettingsTest,
                                  public ::testing::WithParamInterface<BadSettings> {};

TEST_P(HandOverSettingsErrorTest, NamesTheFileAndTheEntry) {
    const fs::path file = Write(GetParam().content);
    try {
        HandOverSettings::Load(file);
        // Reached only when Load() accepts the content. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "accepted " << GetParam().content;
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    }
}

// 1e300 is a valid JSON number but far beyond what a 64-bit count of milliseconds can hold, so it
// has to be refused before the conversion. The text "10" is refused too, not converted to a
// number.
INSTANTIATE_TEST_SUITE_P(
    HandOverSettings, HandOverSettingsErrorTest,
    ::testing::Values(BadSettings{"NotJson", "{\"gameDataFolder\": ", "not valid JSON"},
                      BadSettings{"NotAnObject", "[1, 2]", "expected an object"},
                      BadSettings{"RelativeGameFolder", R"({"gameDataFolder": "games/minecraft"})",
                                  "gameDataFolder"},
                      BadSettings{"EmptyProgram", R"({"openWithProgram": ""})", "openWithProgram"},
                      BadSettings{"ProgramNotText", R"({"openWithProgram": 7})", "openWithProgram"},
                      BadSettings{"LimitTooLong", R"({"openWithTimeLimitSeconds": 1e300})",
                                  "openWithTimeLimitSeconds"},
                      BadSettings{"LimitZero", R"({"openWithTimeLimitSeconds": 0})",
                                  "openWithTimeLimitSeconds"},
                      BadSettings{"LimitNotANumber", R"({"openWithTimeLimitSeconds": "10"})",
                                  "openWithTimeLimitSeconds"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace catalogue
