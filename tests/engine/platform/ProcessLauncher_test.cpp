/*
 * Launches real programs and checks what the caller is told about them. Start returns no value on
 * success or a failure text, and leaves the program running, so its effect has to be polled for.
 * Run waits up to a limit and returns a ProcessOutcome, whose kind says how the run ended. The
 * argument tests put shell syntax into a file name in a fresh temporary folder, then count the
 * entries there.
 */
#include "engine/platform/ProcessLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/PollUntil.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ProcessLauncherTest, PassesArgumentsWithoutAShell) {
    // mkdtemp writes the folder's real name over the six X characters, so it needs a buffer it can
    // change.
    std::string pattern = (fs::temp_directory_path() / "launcher-test-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    // A shell would cut this at the semicolon and create a file called "created". Passed as one
    // argument, the whole text is the file name.
    fs::path marker = folder / "created; echo injected";

    ASSERT_EQ(ProcessLauncher::Start({"touch", marker.string()}), std::nullopt);
    // The program runs detached; give it a moment to finish.
    EXPECT_TRUE(testwait::PollUntil([&] { return fs::exists(marker); }, [] {}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

TEST(ProcessLauncherTest, MissingProgramIsReported) {
    std::optional<std::string> failure = ProcessLauncher::Start({"no-such-program-here", "x"});
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("no-such-program-here"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("No such file"), std::string::npos) << *failure;
}

TEST(ProcessLauncherTest, EmptyCommandIsReported) {
    EXPECT_TRUE(ProcessLauncher::Start({}).has_value());
}

TEST(ProcessLauncherTest, RunWaitsAndPassesTheArgumentsAsTheyAre) {
    std::string pattern = (fs::temp_directory_path() / "launcher-test-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    // Had a shell expanded the $(...) part, the name would end in "touch injected" and the exists
    // check below would fail.
    fs::path marker = folder / "made; touch $(echo injected)";

    ProcessOutcome outcome =
        ProcessLauncher::Run({"touch", marker.string()}, std::chrono::seconds(5));

    EXPECT_EQ(outcome.kind, ProcessOutcome::Kind::Exited) << outcome.reason;
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

TEST(ProcessLauncherTest, RunReportsTheExitCode) {
    ProcessOutcome outcome = ProcessLauncher::Run({"false"}, std::chrono::seconds(5));
    EXPECT_EQ(outcome.kind, ProcessOutcome::Kind::Exited);
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST(ProcessLauncherTest, RunKillsAProgramStillRunningAtTheLimit) {
    // The 30 s sleep far outlasts the 50 ms limit, so a slow machine cannot turn this into a
    // normal exit.
    ProcessOutcome outcome = ProcessLauncher::Run({"sleep", "30"}, std::chrono::milliseconds(50));
    EXPECT_EQ(outcome.kind, ProcessOutcome::Kind::TimedOut);
    EXPECT_NE(outcome.reason.find("50 ms"), std::string::npos) << outcome.reason;
}

TEST(ProcessLauncherTest, RunReportsAMissingProgram) {
    ProcessOutcome outcome =
        ProcessLauncher::Run({"/no/such/opener", "file"}, std::chrono::seconds(5));
    EXPECT_EQ(outcome.kind, ProcessOutcome::Kind::NotStarted);
    EXPECT_NE(outcome.reason.find("No such file"), std::string::npos) << outcome.reason;
}

}  // namespace
}  // namespace engine
