// The app's own options: a value that could only fail much later is refused when the app starts.

#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/ApplicationOptions.h"
#include "tests/support/CaseNames.h"

namespace catalogue {
namespace {

// Runs both steps a start-up value goes through: the engine parser is told the app's extra
// options, then the app's own values are taken from the result. A refusal thrown by either step
// reaches the caller.
AppSceneOptions SceneOptionsOf(const std::vector<std::string>& arguments) {
    return AppSceneOptionsFrom(engine::ApplicationOptions::Parse(arguments, AppExtraOptions()));
}

TEST(AppOptionsTest, TheGameFolderAndTheProgramPassAsGiven) {
    const AppSceneOptions scene =
        SceneOptionsOf({"--game-dir", "game data", "--open-with", "/usr/bin/xdg-open"});
    EXPECT_EQ(scene.gameDataFolder, std::filesystem::path("game data"));
    EXPECT_EQ(scene.openWithProgram, "/usr/bin/xdg-open");
}

struct EmptyValueCase {
    const char* name;
    const char* option;
};

class AppOptionsEmptyValueTest : public ::testing::TestWithParam<EmptyValueCase> {};

TEST_P(AppOptionsEmptyValueTest, IsRefusedNamingTheOption) {
    try {
        // The result is dropped because only the throw matters; an exception of another type is
        // not caught here and fails the test as well.
        SceneOptionsOf({GetParam().option, ""});
        FAIL() << "an empty value was taken";
    } catch (const engine::OptionsError& error) {
        // The message has to contain the option as it is typed, dashes included, for example
        // "--game-dir".
        EXPECT_NE(std::string(error.what()).find(GetParam().option), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(AppOptions, AppOptionsEmptyValueTest,
                         ::testing::Values(EmptyValueCase{"GameDir", "--game-dir"},
                                           EmptyValueCase{"OpenWith", "--open-with"}),
                         testsupport::ByName());

}  // namespace
}  // namespace catalogue
