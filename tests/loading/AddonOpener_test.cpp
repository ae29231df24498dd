// Handing an add-on file to the game through a recording stand-in for the desktop's open-with
// program: the checks before anything starts, what each way the program ends comes to, and file
// names that a shell would misread, which must reach the program as one exact argument.

#include "loading/AddonOpener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/platform/FileOpener.h"
#include "engine/platform/Paths.h"
#include "tests/support/Files.h"
#include "tests/support/PollUntil.h"
#include "tests/support/ZipArchive.h"

namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

}  // namespace

// Stands outside the unnamed namespace because GoogleTest looks it up in the namespace of the
// argument's type.
void PrintTo(OpenAddonResult result, std::ostream* out) {
    *out << OpenAddonResultName(result);
}

namespace {

// What the recording program wrote: its parent's process id and its arguments.
struct Record {
    int parent = 0;
    std::vector<std::string> arguments;
};

// Each test gets a data folder, where add-on files must lie to be accepted, and a fresh temporary
// folder outside it, which holds the game folder and the program. Tests arrange files, call
// OpenAddon through Await, then look at the result, the program's record and the reported errors.
class AddonOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // mkdtemp replaces the X's in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "addon-opener-XXXXXX").string();
        outside = ::mkdtemp(pattern.data());
        dataFolder = engine::Paths::PersistentDataPath() / "opener-test";
        // The folder's name is fixed, so whatever an interrupted run left there is cleared first.
        fs::remove_all(dataFolder);
        fs::create_directories(dataFolder);
        gameFolder = outside / "game";
        fs::create_directories(gameFolder);
        // The presence of this folder is what counts as the game being installed; tests remove it
        // to play a machine without the game.
        AddonOpener::SetGameDataFolder(gameFolder);
        UseProgram("record-opener");
        engine::UnhandledExceptions::SetReporter(
            [this](const std::exception& error) { reported.emplace_back(error.what()); });
    }
    void TearDown() override {
        // These settings outlast the fixture, and the reporter captures this, so it must be gone
        // before the object is.
        engine::UnhandledExceptions::SetReporter(nullptr);
        engine::FileOpener::SetProgram(engine::FileOpener::DefaultProgram);
        engine::FileOpener::SetTimeLimit(engine::FileOpener::DefaultTimeLimit);
        AddonOpener::SetGameDataFolder(AddonOpener::DefaultGameDataFolder);
        fs::remove_all(dataFolder);
        fs::remove_all(outside);
    }

    // Links the recording program under `name`, whose start says how it ends.
    void UseProgram(const std::string& name) {
        program = outside / name;
        // A name starting with "missing" gets no link, so starting it fails. The second check lets
        // a test ask again for the program SetUp has already linked, where creating the link twice
        // would throw.
        if (!name.starts_with("missing") && !fs::is_symlink(program)) {
            fs::create_symlink(RECORDING_OPENER_PROGRAM, program);
        }
        engine::FileOpener::SetProgram(program.string(),
                                       engine::FileOpener::HeadlessRuns::StartProgram);
    }
    // Writes a well-formed archive, so a refusal comes from what the test changes afterwards and
    // not from the content. The "addons" folder comes into being with the first file.
    fs::path AddonFile(const std::string& name) {
        const fs::path file = dataFolder / "addons" / name;
        WriteFile(file, testfiles::ZipArchive());
        return file;
    }
    // The record lies beside the link and carries its name, so each program name has a record of
    // its own.
    bool ProgramRan() const { return fs::exists(program.string() + ".arguments"); }
    // The record is the parent's process id, a newline, then each argument closed by a zero byte.
    // An argument cannot contain a zero byte, so spaces, quotes and newlines come back exactly:
    // "12\n/a b\0" gives parent 12 and the single argument "/a b".
    Record Recorded() const {
        const std::string text = ReadFile(program.string() + ".arguments");
        Record record;
        const std::size_t lineEnd = text.find('\n');
        record.parent = std::stoi(text.substr(0, lineEnd));
        std::size_t start = lineEnd + 1;
        for (std::size_t end; (end = text.find('\0', start)) != std::string::npos;
             start = end + 1) {
            record.arguments.push_back(text.substr(start, end - start));
        }
        return record;
    }

    // Drains the main-thread queue while it polls, so that work posted back to this thread can run
    // and complete the task.
    static OpenAddonResult Await(engine::Task<OpenAddonResult> task) {
        testwait::PollUntil([&] { return task.IsCompleted(); },
                            [] { engine::MainThreadDispatcher::Instance().Drain(); });
        return task.Result();
    }

    fs::path outside;
    fs::path dataFolder;
    fs::path gameFolder;
    fs::path program;
    // Messages passed to the unhandled-exception reporter, in order; tests check how many there
    // are.
    std::vector<std::string> reported;
};

// The checks that end the hand-over before any program starts.
enum class Refusal {
    MissingFile,
    MissingFileAndGame,
    EmptyPath,
    AFolder,
    GameNotInstalled,
    FileOutsideTheData,
    LinkLeadingOutside,
    CutShortArchive
};

struct RefusalCase {
    const char* name;
    Refusal refusal;
    OpenAddonResult expected;
    // Whether the refusal also reaches the error reporter. In the table the Unknown results do,
    // while Deleted and NotInstalled are ordinary outcomes and stay quiet.
    bool isReported;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AddonOpenerRefusalTest : public AddonOpenerTest,
                               public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Sets up the situation on disk and returns the path to hand over, so it must run before
    // OpenAddon.
    fs::path PathFor(Refusal refusal) {
        switch (refusal) {
            case Refusal::MissingFile: {
                // Written and then removed, so that the folder around it exists and only the file
                // is missing.
                const fs::path file = AddonFile("gone.mcaddon");
                fs::remove(file);
                return file;
            }
            case Refusal::MissingFileAndGame: {
                // The file is looked at first: a missing file is "deleted", whatever the game.
                fs::remove_all(gameFolder);
                const fs::path file = AddonFile("gone.mcaddon");
                fs::remove(file);
                return file;
            }
            case Refusal::EmptyPath:
                return {};
            case Refusal::AFolder:
                // Exists because the test body writes another add-on there first; a folder counts
                // as no file, hence Deleted.
                return dataFolder / "addons";
            case Refusal::GameNotInstalled:
                fs::remove_all(gameFolder);
                return AddonFile("fine.mcaddon");
            case Refusal::FileOutsideTheData: {
                const fs::path file = outside / "elsewhere.mcaddon";
                // This is no archive either, yet the expected result is Unknown rather than
                // Deleted, so the location must be judged before the content.
                WriteFile(file, "not ours");
                return file;
            }
            case Refusal::LinkLeadingOutside: {
                WriteFile(outside / "secret.txt", "not ours");
                fs::create_directories(dataFolder / "addons");
                // The link itself lies inside the data folder and only its target is outside, so
                // comparing the path as given would let it pass.
                fs::create_symlink(outside / "secret.txt", dataFolder / "addons" / "link.mcaddon");
                return dataFolder / "addons" / "link.mcaddon";
            }
            case Refusal::CutShortArchive: {
                const fs::path file = AddonFile("cut.mcaddon");
                // One byte short is enough for the archive to count as damaged.
                fs::resize_file(file, fs::file_size(file) - 1);
                return file;
            }
        }
        // Each enumerator returns above; this only gives the function a value on the remaining
        // path.
        return {};
    }
};

TEST_P(AddonOpenerRefusalTest, EndsBeforeAnyProgramStarts) {
    AddonFile("other.mcaddon");
    const fs::path path = PathFor(GetParam().refusal);

    EXPECT_EQ(Await(AddonOpener::OpenAddon(path)), GetParam().expected);

    // Looks for the record file, which the program writes when it runs.
    EXPECT_FALSE(ProgramRan());
    EXPECT_EQ(reported.size(), GetParam().isReported ? 1u : 0u);
    // The damaged file itself must be gone too, not just reported as Deleted.
    if (GetParam().refusal == Refusal::CutShortArchive) {
        EXPECT_FALSE(fs::exists(path)) << "a damaged add-on file stays for the next hand-over";
    }
}

INSTANTIATE_TEST_SUITE_P(
    AddonOpener, AddonOpenerRefusalTest,
    ::testing::Values(
        RefusalCase{"MissingFile", Refusal::MissingFile, OpenAddonResult::Deleted, false},
        RefusalCase{"MissingFileAndGame", Refusal::MissingFileAndGame, OpenAddonResult::Deleted,
                    false},
        RefusalCase{"EmptyPath", Refusal::EmptyPath, OpenAddonResult::Deleted, false},
        RefusalCase{"AFolder", Refusal::AFolder, OpenAddonResult::Deleted, false},
        RefusalCase{"GameNotInstalled", Refusal::GameNotInstalled, OpenAddonResult::NotInstalled,
                    false},
        RefusalCase{"FileOutsideTheData", Refusal::FileOutsideTheData, OpenAddonResult::Unknown,
                    true},
        RefusalCase{"LinkLeadingOutside", Refusal::LinkLeadingOutside, OpenAddonResult::Unknown,
                    true},
        // Deleted, so that the page prepares it again.
        RefusalCase{"CutShortArchive", Refusal::CutShortArchive, OpenAddonResult::Deleted, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct ProgramCase {
    // Both the name of the link and the choice of behaviour, since the recording program decides
    // by the name it is started under how to end.
    const char* program;
    OpenAddonResult expected;
    bool isReported;
};

void PrintTo(const ProgramCase& program, std::ostream* out) {
    *out << program.program;
}

class AddonOpenerProgramTest : public AddonOpenerTest,
                               public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(AddonOpenerProgramTest, HowTheProgramEndsDecidesTheResult) {
    // Replaces the program SetUp chose; for "record-opener" it is the same one again.
    UseProgram(GetParam().program);
    // Short only for the program that hangs: the others must have time to end on a busy machine.
    if (std::string(GetParam().program).starts_with("hanging")) {
        // Keeps the wait for the hanging program short; TearDown restores the default limit.
        engine::FileOpener::SetTimeLimit(std::chrono::milliseconds(200));
    }

    EXPECT_EQ(Await(AddonOpener::OpenAddon(AddonFile("castle.mcaddon"))), GetParam().expected);

    EXPECT_EQ(reported.size(), GetParam().isReported ? 1u : 0u);
}

// A program that reports no matching application is an ordinary NotInstalled. Failing, running
// past the time limit and not starting at all come to Unknown, each with one reported error.
INSTANTIATE_TEST_SUITE_P(
    AddonOpener, AddonOpenerProgramTest,
    ::testing::Values(ProgramCase{"record-opener", OpenAddonResult::Success, false},
                      ProgramCase{"no-application-opener", OpenAddonResult::NotInstalled, false},
                      ProgramCase{"failing-opener", OpenAddonResult::Unknown, true},
                      ProgramCase{"hanging-opener", OpenAddonResult::Unknown, true},
                      ProgramCase{"missing-opener", OpenAddonResult::Unknown, true}),
    [](const auto& testInfo) {
        std::string name = testInfo.param.program;
        // Hyphens are not allowed in GoogleTest names, so "failing-opener" becomes
        // "failingopener".
        std::erase(name, '-');
        return name;
    });

struct HostileName {
    const char* name;
    // Used as a single file name, so it must not contain a slash.
    const char* fileName;
};

void PrintTo(const HostileName& hostile, std::ostream* out) {
    *out << hostile.name;
}

class AddonOpenerHostileNameTest : public AddonOpenerTest,
                                   public ::testing::WithParamInterface<HostileName> {};

TEST_P(AddonOpenerHostileNameTest, TheProgramGetsThePathAsItsOnlyArgumentAndNoShellRuns) {
    const fs::path file = AddonFile(GetParam().fileName);

    EXPECT_EQ(Await(AddonOpener::OpenAddon(file)), OpenAddonResult::Success);

    const Record record = Recorded();
    // The canonical path is absolute, so a name such as "--help" arrives as the end of a path
    // starting with a slash and cannot be taken for an option. Comparing the whole list also rules
    // out extra arguments and a name split at its spaces.
    EXPECT_EQ(record.arguments, std::vector<std::string>{fs::canonical(file).string()});
    // A shell or helper in between would be the program's parent instead of this process.
    EXPECT_EQ(record.parent, ::getpid()) << "something stood between this process and the program";
    // A shell running "touch pwned" would leave the file in its working directory, so the likely
    // ones are searched: the inherited one and the folders the test uses.
    for (const fs::path& folder :
         {fs::current_path(), dataFolder, dataFolder / "addons", outside}) {
        EXPECT_FALSE(fs::exists(folder / "pwned")) << "a shell ran the name in " << folder;
    }
    EXPECT_TRUE(reported.empty());
}

INSTANTIATE_TEST_SUITE_P(AddonOpener, AddonOpenerHostileNameTest,
                         ::testing::Values(HostileName{"Spaces", "sky  castle v2.mcaddon"},
                                           HostileName{"Quotes", "the \"best\" 'pack'.mcaddon"},
                                           HostileName{"LeadingDash", "-rf.mcaddon"},
                                           HostileName{"LeadingDoubleDash", "--help"},
                                           HostileName{"Semicolons", "a;touch pwned;b.mcaddon"},
                                           HostileName{"CommandSubstitution",
                                                       "$(touch pwned).mcaddon"},
                                           HostileName{"Backticks", "`touch pwned`.mcaddon"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
