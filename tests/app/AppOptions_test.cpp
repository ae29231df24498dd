// The app's own options: a value that could only fail much later is refused when the app starts.

#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/ApplicationOptions.h"
#include "tests/support/CaseNames.h"

namespace catalogue {
namespace {

// Both steps a start takes are run here: the engine's parser, told of the app's own options by
// AppExtraOptions(), and then the conversion to scene options. An error thrown by either passes
// straight through, so the refusal tests below do not depend on which of the two refuses.
AppSceneOptions SceneOptionsOf(const std::vector<std::string>& arguments) {
    return AppSceneOptionsFrom(engine::ApplicationOptions::Parse(arguments, AppExtraOptions()));
}

// Each element of the vector is one whole argument and no shell splits it, so the folder name with
// a space must arrive as a single path.
TEST(AppOptionsTest, TheGameFolderAndTheProgramPassAsGiven) {
    const AppSceneOptions scene =
        SceneOptionsOf({"--game-dir", "game data", "--open-with", "/usr/bin/xdg-open"});
    EXPECT_EQ(scene.gameDataFolder, std::filesystem::path("game data"));
    EXPECT_EQ(scene.openWithProgram, "/usr/bin/xdg-open");
}

// The option serves twice: as the argument passed in and as the text the error message has to
// contain.
struct EmptyValueCase {
    const char* name;
    const char* option;
};

class AppOptionsEmptyValueTest : public ::testing::TestWithParam<EmptyValueCase> {};

TEST_P(AppOptionsEmptyValueTest, IsRefusedNamingTheOption) {
    try {
        SceneOptionsOf({GetParam().option, ""});
        // Reached only when nothing was thrown. FAIL records the failure and returns without
        // throwing an OptionsError, so the handler below cannot hide it.
        FAIL() << "an empty value was taken";
    } catch (const engine::OptionsError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().option), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(AppOptions, AppOptionsEmptyValueTest,
                         ::testing::Values(EmptyValueCase{"GameDir", "--game-dir"},
                                           EmptyValueCase{"OpenWith", "--open-with"}),
                         testsupport::ByName());

// Both slashes at the end go, while those after the scheme and before the bucket's name stay.
TEST(AppOptionsTest, ABucketAddressIsTakenWithoutItsTrailingSlashes) {
    EXPECT_EQ(SceneOptionsOf({"--remote", "http://127.0.0.1:8080/bucket//"}).bucketUrl,
              "http://127.0.0.1:8080/bucket");
}

struct RemoteCase {
    const char* name;
    const char* value;
    const char* problem;
};

class AppOptionsRemoteTest : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(AppOptionsRemoteTest, ABadBucketAddressIsRefusedNamingTheOptionAndTheValue) {
    try {
        SceneOptionsOf({"--remote", GetParam().value});
        FAIL() << "the address was taken";
    } catch (const engine::OptionsError& error) {
        // The whole message is compared, so the value has to be quoted exactly as it was given:
        // the case with only the scheme still shows its two slashes, although slashes at the end
        // of a good address are dropped.
        EXPECT_EQ(std::string(error.what()), std::string("option --remote: the bucket address '") +
                                                 GetParam().value + "' " + GetParam().problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AppOptions, AppOptionsRemoteTest,
    ::testing::Values(RemoteCase{"OtherScheme", "ftp://127.0.0.1/bucket",
                                 "is not an http or https address"},
                      RemoteCase{"Empty", "", "is not an http or https address"},
                      RemoteCase{"NoHost", "http:///bucket", "names no host"},
                      RemoteCase{"OnlyTheScheme", "https://", "names no host"}),
    testsupport::ByName());

}  // namespace
}  // namespace catalogue
