// Downloads that succeed or are cancelled, against the test server: progress, freshness by the
// kept Last-Modified (also from a server that ignores the condition or dates in the future),
// copies damaged in the cache, the temporary file in the private folder, keys with folders and
// odd characters, keys that collide as file and folder, a full disk, and a symbolic link in the
// file's place.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/ProcessSignals.h"
#include "loading/HttpDownload.h"
#include "loading/LoaderInFile.h"
#include "loading/LoaderInFileWithRestartOnError.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace testserver {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Loads objects from a test server into the cache folder and checks the files left there, the
// events sent and the answers in the server's log. Many tests write an object under served, load
// it and compare the copy in cache; a second loader for the same key plays the part of a later
// run, as the first one's copy is still there. Recorder collects a loader's events and StatOf
// shows whether a file was touched. Two parameterised suites on the same fixture cover copies
// damaged between two loads and keys that collide as file and folder.
struct Recorder {
    // The callbacks hold this recorder's address, so it must stay where it was built and outlive
    // the events it listens to. A copy of it would receive nothing.
    explicit Recorder(LoaderInFile& loader) {
        loader.OnLoadingStart().Subscribe([this] { events.push_back("start"); });
        loader.OnProgressUpdate().Subscribe([this](int percent) { progress.push_back(percent); });
        // The path is asked for inside the callback, so "success with path" shows that it is
        // already set when success is announced, not only once Load has ended.
        loader.OnSuccessLoadEnd().Subscribe([this, &loader] {
            events.push_back(loader.PathToLoadedFile() ? "success with path" : "success");
        });
        loader.OnLoadEnd().Subscribe(
            [this](LoadResult result) { events.push_back(std::string(LoadResultName(result))); });
    }
    std::vector<std::string> events;
    std::vector<int> progress;
};

// lstat describes the entry itself, so a symbolic link gives its own inode and times and not its
// target's. The return type needs the word struct, because the function stat hides the type of the
// same name.
struct stat StatOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

class LoaderInFileDownloadTest : public RemoteFixture {};

TEST_F(LoaderInFileDownloadTest, DownloadsWholeWithRisingProgressAndTheServersTime) {
    WriteFile(served / "pack.bin", std::string(3 << 20, 'p'));
    LoaderInFile loader("pack.bin", {}, Own());
    // Subscribed before Load, or the start event could be missed.
    Recorder recorder(loader);

    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);

    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "success with path", "Success"}));
    EXPECT_EQ(loader.PathToLoadedFile(), cache / "pack.bin");
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files on a mismatch,
    // 3,145,728 bytes each.
    EXPECT_TRUE(ReadFile(cache / "pack.bin") == ReadFile(served / "pack.bin"));
    // Only whole seconds are compared: an HTTP date such as Last-Modified carries no fraction.
    EXPECT_EQ(StatOf(cache / "pack.bin").st_mtim.tv_sec,
              StatOf(served / "pack.bin").st_mtim.tv_sec);
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.front(), 0);
    EXPECT_EQ(recorder.progress.back(), 100);
    // Sorted still allows equal neighbours, so the next check rules them out. Together they demand
    // strictly rising values: 0, 40, 40, 100 passes here and fails there.
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
    EXPECT_EQ(std::adjacent_find(recorder.progress.begin(), recorder.progress.end()),
              recorder.progress.end());
    EXPECT_EQ(FilesUnder(cache), std::vector<fs::path>{"pack.bin"});

    // Loaded: no request, no events.
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    EXPECT_EQ(recorder.events.size(), 3u);
}

TEST_F(LoaderInFileDownloadTest, AnUnchangedObjectCostsA304AndLeavesTheFileUntouched) {
    WriteFile(served / "name.json", R"({"Name": []})");
    // The unnamed loader lives until the end of the full expression, so it outlasts the Await that
    // runs its download.
    ASSERT_EQ(Await(LoaderInFile("name.json", {}, Own()).Load()), LoadResult::Success);
    const struct stat before = StatOf(cache / "name.json");

    // A new run: a new loader finds the file in the cache.
    LoaderInFile again("name.json", {}, Own());
    Recorder recorder(again);
    EXPECT_EQ(Await(again.Load()), LoadResult::Success);

    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start", "success with path", "Success"}));
    // A 304 has no body, so there is nothing to report progress on.
    EXPECT_TRUE(recorder.progress.empty());
    const struct stat after = StatOf(cache / "name.json");
    // A new file moved into place would bring another inode, and a write in place would stamp a
    // new time. Both staying the same shows that the copy was left alone.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // One 304 in the server's log proves that the second loader did ask and did not simply accept
    // the copy it found.
    EXPECT_EQ(Answers("/files/" + TestName() + "/name.json", 304), 1);
}

TEST_F(LoaderInFileDownloadTest, AnObjectChangedOnTheServerReplacesTheCopy) {
    WriteFile(served / "list.txt", "first");
    ASSERT_EQ(Await(LoaderInFile("list.txt", {}, Own()).Load()), LoadResult::Success);
    WriteFile(served / "list.txt", "second, longer");
    // Both writes can fall within one second, and Last-Modified counts whole seconds, so the
    // second object could carry the first one's date. Moving it 5 seconds on makes the dates
    // differ for certain.
    const fs::file_time_type later =
        fs::last_write_time(served / "list.txt") + std::chrono::seconds(5);
    fs::last_write_time(served / "list.txt", later);

    EXPECT_EQ(Await(LoaderInFile("list.txt", {}, Own()).Load()), LoadResult::Success);
    EXPECT_EQ(ReadFile(cache / "list.txt"), "second, longer");
}

TEST_F(LoaderInFileDownloadTest, ACopyWithALastModifiedInTheFutureIsNotPinned) {
    const auto now = fs::file_time_type::clock::now();
    WriteFile(served / "list.txt", "from a clock that runs ahead");
    // 24 * 365 hours is a year ahead. Taken over as it stands, this date would make every object
    // of the coming year look older than the copy.
    fs::last_write_time(served / "list.txt", now + std::chrono::hours(24 * 365));
    ASSERT_EQ(Await(LoaderInFile("list.txt", {}, Own()).Load()), LoadResult::Success);
    // The copy's own time is never later than the download.
    EXPECT_LE(fs::last_write_time(cache / "list.txt"), fs::file_time_type::clock::now());

    // The server's clock is put right: the new object is older than the first one claimed.
    WriteFile(served / "list.txt", "new content");
    // The new object is dated a day back while the copy is dated about now. Asking only for
    // something newer than the copy's own time would therefore keep the old text.
    fs::last_write_time(served / "list.txt", now - std::chrono::hours(24));
    EXPECT_EQ(Await(LoaderInFile("list.txt", {}, Own()).Load()), LoadResult::Success);
    EXPECT_EQ(ReadFile(cache / "list.txt"), "new content");
}

// The server sends a full 200 whatever the request says, so the copy can be spared only by the
// loader comparing the answer's Last-Modified with the one it kept.
TEST_F(LoaderInFileDownloadTest, AServerIgnoringTheConditionKeepsAnUnchangedCopyUnwritten) {
    WriteFile(served / "name.json", R"({"Name": []})");
    const std::string path = "/ignores-condition/" + TestName() + "/name.json";
    ASSERT_EQ(Await(LoaderInFile("name.json", {}, At("/ignores-condition/" + TestName())).Load()),
              LoadResult::Success);
    const struct stat before = StatOf(cache / "name.json");

    LoaderInFile again("name.json", {}, At("/ignores-condition/" + TestName()));
    Recorder recorder(again);
    EXPECT_EQ(Await(again.Load()), LoadResult::Success);

    // Two full answers, the second with the same Last-Modified: its body is not read.
    EXPECT_EQ(Answers(path, 200), 2);
    EXPECT_TRUE(recorder.progress.empty());
    const struct stat after = StatOf(cache / "name.json");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// How a copy in the cache is damaged before the next run.
enum class Damage { CutShort, Overwritten, Grown };

struct DamageCase {
    const char* name;
    Damage damage;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it a failure would
// show the struct as raw bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

class LoaderInFileDamagedCopyTest : public LoaderInFileDownloadTest,
                                    public ::testing::WithParamInterface<DamageCase> {};

TEST_P(LoaderInFileDamagedCopyTest, IsDeletedAndFetchedWithoutACondition) {
    const std::string content = R"({"Name": [{"Language": 10, "Item": "Sky Castle"}]})";
    WriteFile(served / "name.json", content);
    DownloadSettings settings;
    // The check returns a text saying what is wrong, or nullopt for a good file.
    settings.copyCheck = [](const fs::path& file) -> std::optional<std::string> {
        // back() needs a file that is not empty. The cases below keep to that: they leave 20, 50
        // and 52 bytes.
        if (ReadFile(file).back() != '}') {
            return "not a JSON object";
        }
        return std::nullopt;
    };
    ASSERT_EQ(Await(LoaderInFile("name.json", settings, Own()).Load()), LoadResult::Success);
    switch (GetParam().damage) {
        case Damage::CutShort:
            // The content is 50 bytes long, and its first 20 end in the middle of "Language", so
            // both the size and the last character are wrong.
            fs::resize_file(cache / "name.json", 20);
            break;
        case Damage::Overwritten:
            // Same size, so only the kind's check can tell.
            WriteFile(cache / "name.json", std::string(content.size(), '\0'));
            break;
        case Damage::Grown:
            // This still ends in '}', so the copy check accepts it. Only the size, 52 bytes
            // instead of 50, gives the damage away.
            WriteFile(cache / "name.json", content + " }");
            break;
    }

    EXPECT_EQ(Await(LoaderInFile("name.json", settings, Own()).Load()), LoadResult::Success);
    EXPECT_EQ(ReadFile(cache / "name.json"), content);
    const std::string path = "/files/" + TestName() + "/name.json";
    // Two full answers and no 304 show that the second request carried no condition. With one, the
    // unchanged object would have been answered with a 304 and the damage would have stayed.
    EXPECT_EQ(Answers(path, 200), 2);
    EXPECT_EQ(Answers(path, 304), 0);
    EXPECT_NE(log.find("the cached copy is damaged"), std::string::npos) << log;
}

// The last argument names each case after its name field, giving for example
// LoaderInFile/LoaderInFileDamagedCopyTest.IsDeletedAndFetchedWithoutACondition/CutShort. Names
// must therefore be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(LoaderInFile, LoaderInFileDamagedCopyTest,
                         ::testing::Values(DamageCase{"CutShort", Damage::CutShort},
                                           DamageCase{"Overwritten", Damage::Overwritten},
                                           DamageCase{"Grown", Damage::Grown}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// first is loaded successfully, then second is refused because of it: x/y cannot be a file and
// also the folder that holds z.
struct CollisionCase {
    const char* name;
    const char* first;
    const char* second;
};

void PrintTo(const CollisionCase& collision, std::ostream* out) {
    *out << collision.name;
}

class LoaderInFileKeyCollisionTest : public LoaderInFileDownloadTest,
                                     public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(LoaderInFileKeyCollisionTest, TheLaterKeyIsRefusedOnceAndNotRetried) {
    // An object store holds both; served here from two folders, as one folder cannot.
    const std::string deep = TestName() + "-deep";
    const fs::path deepServed = TestServer::Served() / "files" / deep;
    // Whichever comes first, "x/y" is served from served and "x/y/z" from deepServed. The
    // conversion to std::string makes this compare text; two const char pointers would compare
    // addresses.
    const bool firstIsFile = std::string(GetParam().first) == "x/y";
    WriteFile((firstIsFile ? served : deepServed) / GetParam().first, "first");
    WriteFile((firstIsFile ? deepServed : served) / GetParam().second, "second");
    const LoaderInFile::Place firstPlace = firstIsFile ? Own() : At("/files/" + deep);
    const LoaderInFile::Place secondPlace = firstIsFile ? At("/files/" + deep) : Own();
    ASSERT_EQ(Await(LoaderInFile(GetParam().first, {}, firstPlace).Load()), LoadResult::Success);

    // The wrapper takes ownership of the loader. The settings are spelled out because make_unique
    // cannot forward a bare {}.
    LoaderInFileWithRestartOnError second(
        std::make_unique<LoaderInFile>(GetParam().second, DownloadSettings{}, secondPlace));
    int starts = 0;
    second.OnLoadingStart().Subscribe([&] { ++starts; });
    EXPECT_EQ(Await(second.Load()), LoadResult::NoAccess);
    EXPECT_TRUE(second.IsRefused());
    // Past the first waits of a restart.
    settleTransfers = true;
    StepUntil([] { return engine::Time::UnscaledTimeSinceStart() > 4.0; }, 15.0, 0.05f);

    // An ordinary failure is tried again after 1 and then 2 seconds, which would have raised this
    // count by now.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ReadFile(cache / GetParam().first), "first");
    // The refusal shows up in the log only, neither as an error nor as a report. The text after <<
    // is evaluated only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Reports(), "");
    EXPECT_NE(log.find(std::string("bucket key \"") + GetParam().second + "\" refused"),
              std::string::npos)
        << log;
    // This folder lies beside the test's own one, not in it, so the test removes it itself.
    fs::remove_all(deepServed);
}

INSTANTIATE_TEST_SUITE_P(LoaderInFile, LoaderInFileKeyCollisionTest,
                         ::testing::Values(CollisionCase{"FileFirst", "x/y", "x/y/z"},
                                           CollisionCase{"FolderFirst", "x/y/z", "x/y"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LoaderInFileDownloadTest, AnswerWithoutLastModifiedReplacesAnExistingCopy) {
    // Dated after anything the server has: only a missing Last-Modified can make it go.
    WriteFile(cache / "no-length", "copy");
    fs::last_write_time(cache / "no-length",
                        fs::file_time_type::clock::now() + std::chrono::hours(24));
    LoaderInFile loader("no-length", {}, At("/faults"));
    Recorder recorder(loader);

    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    EXPECT_EQ(ReadFile(cache / "no-length"), "a body sent in chunks\n");
    // Without a Content-Length there is nothing to measure progress against.
    EXPECT_TRUE(recorder.progress.empty());
}

TEST_F(LoaderInFileDownloadTest, FollowsARedirectInsideHttp) {
    EXPECT_EQ(Await(LoaderInFile("moved", {}, At("/faults")).Load()), LoadResult::Success);
    // The file is named after the key that was asked for, while its content comes from where the
    // redirect leads.
    EXPECT_EQ(ReadFile(cache / "moved"), ReadFile(TestServer::Served() / "bucket/objectsList.txt"));
}

TEST_F(LoaderInFileDownloadTest, KeysMakeSubFoldersAndAreTakenLiterally) {
    WriteFile(served / "pictures/sky castle/1?#%.jpg", "picture");
    // In a URL a bare '?' starts the query, '#' the fragment and '%' an escape, so the name has to
    // travel as 1%3F%23%25.jpg and still be stored under its plain spelling.
    LoaderInFile loader("pictures/sky castle/1?#%.jpg", {}, Own());
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    EXPECT_EQ(ReadFile(cache / "pictures/sky castle/1?#%.jpg"), "picture");
}

TEST_F(LoaderInFileDownloadTest, CancelMidTransferLeavesNeitherTheFileNorItsTemporary) {
    WriteOldCopy(cache / "big.bin");
    LoaderInFile loader("big.bin", {}, At("/slow"));
    Recorder recorder(loader);
    // The task is kept and not awaited yet, so that the test can look at the folders and cancel
    // while the transfer runs.
    const engine::Task<LoadResult> task = loader.Load();

    // The body goes to a temporary file in the private folder, where no key reaches, and the
    // old copy stays meanwhile.
    const fs::path partial = HttpDownload::PrivateFolder(cache) / "partial";
    // Progress above 0 means that part of the body has arrived. Cancelling at the start event or
    // at 0 could come before there is a temporary file to clean up.
    ASSERT_TRUE(
        StepUntil([&] { return !recorder.progress.empty() && recorder.progress.back() > 0; }));
    EXPECT_EQ(ReadFile(cache / "big.bin"), "old copy");
    EXPECT_EQ(FilesUnder(cache), std::vector<fs::path>{"big.bin"});
    EXPECT_EQ(FilesUnder(partial).size(), 1u);
    loader.Cancel();

    // Awaited before the folders are checked, as the temporary file need only be gone once the
    // task has ended.
    EXPECT_EQ(Await(task), LoadResult::Cancel);
    EXPECT_EQ(recorder.events.back(), "Cancel");
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_TRUE(FilesUnder(partial).empty());
    EXPECT_EQ(FilesUnder(cache), std::vector<fs::path>{"big.bin"});
    EXPECT_EQ(ReadFile(cache / "big.bin"), "old copy");
}

TEST_F(LoaderInFileDownloadTest, AFullDiskIsDiskFullAndKeepsTheOldCopy) {
    WriteOldCopy(cache / "big.bin");
    LoaderInFile loader("big.bin", {}, At("/files"));
    LoadResult result;
    {
        // A cap on file size plays the full disk: big.bin is larger than 262,144 bytes, so its
        // writing fails partway. The inner block lifts the cap before the checks run.
        testfiles::FileSizeLimit limit(256 << 10);
        result = Await(loader.Load());
    }
    EXPECT_EQ(result, LoadResult::DiskFull);
    EXPECT_EQ(FilesUnder(cache), std::vector<fs::path>{"big.bin"});
    EXPECT_EQ(ReadFile(cache / "big.bin"), "old copy");
}

TEST_F(LoaderInFileDownloadTest, AFileSizeLimitIsDiskFullNotTheEndOfTheProcess) {
    // The child runs this test alone in a fresh process, with SIGXFSZ at its default.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The order in the child matters. SIGXFSZ goes back to its default, which ends the process on
    // a write past the limit; ProcessSignals::SetUp then has to change that, and only after it is
    // the limit set. The parent sees just the exit code and stderr, so the child prints its
    // result, and both must match. _Exit leaves without running destructors or exit handlers.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            engine::ProcessSignals::SetUp();
            testfiles::FileSizeLimit::SetForProcess(256 << 10);
            LoaderInFile loader("big.bin", {}, At("/files"));
            const LoadResult result = Await(loader.Load());
            const std::string_view name = LoadResultName(result);
            std::fprintf(stderr, "result %.*s\n", static_cast<int>(name.size()), name.data());
            std::_Exit(result == LoadResult::DiskFull ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "result DiskFull");
}

TEST_F(LoaderInFileDownloadTest, ALinkInTheFilesPlaceIsReplacedNotFollowed) {
    WriteFile(Root() / "outside.txt", "outside");
    fs::create_directories(cache);
    // Writing through this link would change outside.txt, a file beyond the cache folder, so its
    // text is checked as well as the new copy.
    fs::create_symlink(Root() / "outside.txt", cache / "link.txt");
    WriteFile(served / "link.txt", "downloaded");

    EXPECT_EQ(Await(LoaderInFile("link.txt", {}, Own()).Load()), LoadResult::Success);
    EXPECT_EQ(ReadFile(Root() / "outside.txt"), "outside");
    EXPECT_FALSE(fs::is_symlink(cache / "link.txt"));
    EXPECT_EQ(ReadFile(cache / "link.txt"), "downloaded");
}

}  // namespace
}  // namespace testserver
