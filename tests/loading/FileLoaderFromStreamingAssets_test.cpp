/*
 * Copies packaged assets into a data folder with real files and checks the result, the events, the
 * reports and what is left on disk. Finish() takes a load to its result, while Step() leaves it in
 * progress so that a test can act in the middle; HeldAsset keeps the copy waiting for data
 * meanwhile. An EventRecorder has to subscribe before Load() to see the start event. Failures come
 * from the system itself, through removed write permissions and a file size limit, so the loader's
 * own error mapping is exercised.
 */
#include "loading/FileLoaderFromStreamingAssets.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Files.h"
#include "tests/support/PackagedCopyFixture.h"
#include "tests/support/PollUntil.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/TaskScheduler.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ProcessSignals.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Folders are left out, so an empty folder made by a load does not count as a leftover. The
// iteration order is unspecified, so comparing the result with a fixed list works only for at most
// one file, as the tests here do.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.push_back(fs::relative(entry.path(), folder));
        }
    }
    return files;
}

// A packaged asset whose copy stays in progress until Release(): a named pipe that the copy reads
// from and that only this object writes to.
class HeldAsset {
public:
    explicit HeldAsset(const fs::path& path) {
        fs::create_directories(path.parent_path());
        ::mkfifo(path.c_str(), 0644);
        // Opening a pipe for writing alone would block until a reader came; on Linux, opening it
        // for both returns at once. While this end stays open the pipe has a writer, so the copy
        // waits for more data instead of seeing the end of the file.
        _fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        // Stays in the pipe's buffer until the copy reads it, so the copy has some data before it
        // blocks.
        Write("first part;");
    }
    // The object owns the descriptor; a copy of it would close the same number twice.
    HeldAsset(const HeldAsset&) = delete;
    HeldAsset& operator=(const HeldAsset&) = delete;
    // Closes at once: by then the copy has ended or was never started.
    ~HeldAsset() {
        // Release() leaves -1 here, so a released pipe is not closed a second time.
        if (_fd >= 0) {
            ::close(_fd);
        }
    }

    // A failed ASSERT_EQ returns from this function only, and the test goes on. The macro needs a
    // function that returns void.
    void Write(const std::string& text) {
        ASSERT_EQ(::write(_fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // Ends the file, so a blocked copy goes on. Waits until the copy has read what was written:
    // a copy that opened the pipe only after this end closed would wait for a writer forever.
    void Release() {
        // A second call does nothing, since the descriptor is already closed.
        if (_fd < 0) {
            return;
        }
        testwait::PollUntil(
            [this] {
                // FIONREAD gives the number of bytes still in the pipe. It was filled by Write(),
                // so zero means that the copy has opened the pipe and emptied it. A failing ioctl
                // also ends the wait, so that an error cannot keep it going.
                int unread = 0;
                return ::ioctl(_fd, FIONREAD, &unread) != 0 || unread == 0;
            },
            [] {}, std::chrono::microseconds(100));
        ::close(_fd);
        _fd = -1;
    }

private:
    int _fd = -1;
};

// Root ignores file permissions; without these capabilities it meets them like any user. They are
// per thread, and the copy's worker thread inherits them from the thread that starts it.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        // For a process that is not root nothing is changed, and _dropped stays false so the
        // destructor does nothing either.
        if (::geteuid() != 0) {
            return;
        }
        ::syscall(SYS_capget, &_header, _saved);
        // Version 3 of the capability interface spreads 64 bits over two structs of 32. Both
        // capabilities dropped here have numbers below 32, so only the first struct changes.
        __user_cap_data_struct reduced[2] = {_saved[0], _saved[1]};
        // Only the effective set loses the bits. The permitted set keeps them, which is what
        // allows the destructor to raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        _dropped = ::syscall(SYS_capset, &_header, reduced) == 0;
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
    // Restores the saved sets only if dropping them worked, so empty sets are never written back
    // over the real ones.
    ~WithoutPermissionOverride() {
        if (_dropped) {
            ::syscall(SYS_capset, &_header, _saved);
        }
    }

private:
    // The 0 is the thread id and stands for the calling thread, so create and destroy the object
    // on the same thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
    bool _dropped = false;
};

// Records the events of a loader, and what PathToLoadedFile held while each was raised.
class EventRecorder {
public:
    // The handlers capture this, so the recorder must stay at one address for as long as the
    // loader can raise events.
    explicit EventRecorder(FileLoaderFromStreamingAssets& loader) : _loader(loader) {
        loader.OnLoadingStart().Subscribe([this] { events.push_back("start"); });
        loader.OnProgressUpdate().Subscribe([this](int percent) { progress.push_back(percent); });
        loader.OnSuccessLoadEnd().Subscribe([this] { events.push_back("success" + Path()); });
        loader.OnLoadEnd().Subscribe([this](LoadResult result) {
            events.push_back("end " + std::string(LoadResultName(result)) + Path());
        });
    }

    std::vector<std::string> events;
    std::vector<int> progress;

private:
    // Evaluated inside the handler, so the suffix shows whether the path was set at the moment of
    // the event, not afterwards.
    std::string Path() const { return _loader.PathToLoadedFile() ? " with path" : ""; }
    FileLoaderFromStreamingAssets& _loader;
};

using Events = std::vector<std::string>;

class FileLoaderFromStreamingAssetsTest : public testfiles::PackagedCopyFixture {
protected:
    std::string Reports() const { return ReadFile(Root() / "analytics.jsonl"); }
};

TEST_F(FileLoaderFromStreamingAssetsTest, CopiesTheFileWithEventsInOrder) {
    const std::string content(3 << 20, 'x');
    WriteFile(assets / "addons/pack.mcaddon", content);
    FileLoaderFromStreamingAssets loader("addons/pack.mcaddon");
    EventRecorder recorder(loader);

    EXPECT_EQ(Finish(loader.Load()), LoadResult::Success);
    // On a first load the path is still empty when success is raised and is set by the time of the
    // end event.
    EXPECT_EQ(recorder.events, (Events{"start", "success", "end Success with path"}));
    // An empty list passes this check too; the next test is the one that requires progress to be
    // seen.
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
    for (int percent : recorder.progress) {
        EXPECT_TRUE(percent >= 0 && percent <= 100) << percent;
    }
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_EQ(loader.PathToLoadedFile(), data / "addons/pack.mcaddon");
    EXPECT_EQ(ReadFile(data / "addons/pack.mcaddon"), content);
    EXPECT_EQ(FilesUnder(data), (std::vector<fs::path>{"addons/pack.mcaddon"}))
        << "no temporary file is left";
}

TEST_F(FileLoaderFromStreamingAssetsTest, ForwardsTheCopysProgressPartWayInOrder) {
    // A copy of many chunks runs over several frames; a few fresh copies make seeing it part way
    // certain even when the worker gets the processor for a long stretch.
    WriteFile(assets / "addons/large.mcaddon", std::string(16u << 20, 'x'));
    FileLoaderFromStreamingAssets loader("addons/large.mcaddon");
    EventRecorder recorder(loader);
    bool seenPartWay = false;
    // Stops at the first copy seen part way, so usually few rounds run; five rounds without such a
    // value fail the test.
    for (int attempt = 0; attempt < 5 && !seenPartWay; ++attempt) {
        // Without this, a second round would find the finished copy, return at once and report no
        // progress.
        fs::remove(data / "addons/large.mcaddon");
        recorder.progress.clear();
        ASSERT_EQ(Finish(loader.Load()), LoadResult::Success);
        EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
        for (int percent : recorder.progress) {
            EXPECT_TRUE(percent >= 0 && percent <= 100) << percent;
        }
        seenPartWay = std::any_of(recorder.progress.begin(), recorder.progress.end(),
                                  [](int percent) { return percent > 0 && percent < 100; });
    }
    EXPECT_TRUE(seenPartWay) << "the loader never forwarded progress between 0 and 100";
}

TEST_F(FileLoaderFromStreamingAssetsTest, ReusesTheCopyUntilItIsDeleted) {
    WriteFile(assets / "pack.mcaddon", "content");
    FileLoaderFromStreamingAssets loader("pack.mcaddon");
    EventRecorder recorder(loader);
    // Cancelling with no load running must not carry over to the next load, and the later Cancel()
    // must not discard a finished one.
    loader.Cancel();
    ASSERT_EQ(Finish(loader.Load()), LoadResult::Success);
    loader.Cancel();
    recorder.events.clear();

    engine::Task<LoadResult> again = loader.Load();
    // The task is complete without a single frame having run, so reuse does no copying and raises
    // no events.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), LoadResult::Success);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(loader.IsLoaded());

    fs::remove(data / "pack.mcaddon");
    // The answer follows the file on disk, not a remembered flag: deleting the copy is enough to
    // make the next Load() copy again.
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_EQ(Finish(loader.Load()), LoadResult::Success);
    // Here even the success event comes with a path, unlike on a first load, because the one from
    // the earlier load is still set.
    EXPECT_EQ(recorder.events, (Events{"start", "success with path", "end Success with path"}));
    EXPECT_EQ(ReadFile(data / "pack.mcaddon"), "content");
}

TEST_F(FileLoaderFromStreamingAssetsTest, SecondLoadWhileCopyingIsInProgressAndRaisesNothing) {
    FileLoaderFromStreamingAssets loader("held.mcaddon");
    HeldAsset asset(assets / "held.mcaddon");
    EventRecorder recorder(loader);

    engine::Task<LoadResult> first = loader.Load();
    Step();
    engine::Task<LoadResult> second = loader.Load();
    // The refusal comes back at once, while the first task goes on undisturbed.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), LoadResult::InProgress);
    EXPECT_EQ(recorder.events, (Events{"start"}));

    asset.Write("rest");
    // The copy ends only at the end of the pipe, so Finish() could not get a result before this
    // call.
    asset.Release();
    EXPECT_EQ(Finish(first), LoadResult::Success);
    EXPECT_EQ(recorder.events, (Events{"start", "success", "end Success with path"}));
    EXPECT_EQ(ReadFile(data / "held.mcaddon"), "first part;rest");
}

TEST_F(FileLoaderFromStreamingAssetsTest, CancelDuringTheCopyEndsOnceAndLeavesNoFile) {
    FileLoaderFromStreamingAssets loader("held.mcaddon");
    // Held by pointer so that the pipe can be closed in the middle of the test, before a regular
    // file takes its place.
    auto asset = std::make_unique<HeldAsset>(assets / "held.mcaddon");
    EventRecorder recorder(loader);

    engine::Task<LoadResult> task = loader.Load();
    Step();
    loader.Cancel();
    asset->Write("more");  // wakes the copy so it sees the abort

    EXPECT_EQ(Finish(task), LoadResult::Cancel);
    // A cancelled load raises the end event once and no success event.
    EXPECT_EQ(recorder.events, (Events{"start", "end Cancel"}));
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_FALSE(loader.PathToLoadedFile());
    EXPECT_TRUE(FilesUnder(data).empty()) << "neither the copy nor a temporary file is left";

    // From here on the same loader must work again, which shows that the cancel request does not
    // stick to later loads.
    asset.reset();
    fs::remove(assets / "held.mcaddon");
    WriteFile(assets / "held.mcaddon", "whole file");
    recorder.events.clear();
    EXPECT_EQ(Finish(loader.Load()), LoadResult::Success);
    EXPECT_EQ(recorder.events, (Events{"start", "success", "end Success with path"}));
    EXPECT_EQ(ReadFile(data / "held.mcaddon"), "whole file");
}

TEST_F(FileLoaderFromStreamingAssetsTest, LoaderDestroyedDuringTheCopyStopsIt) {
    auto loader = std::make_unique<FileLoaderFromStreamingAssets>("held.mcaddon");
    HeldAsset asset(assets / "held.mcaddon");
    engine::Task<LoadResult> task = loader->Load();
    Step();
    loader.reset();
    // The copy may be blocked reading the pipe; new data lets it go on and notice that it has to
    // stop.
    asset.Write("more");
    Step();
    // The task ends as cancelled, without a LoadResult, since the loader that would have given one
    // is gone.
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(FilesUnder(data).empty());
}

TEST_F(FileLoaderFromStreamingAssetsTest, MissingPackagedFileFailsWithAReport) {
    FileLoaderFromStreamingAssets loader("missing.mcaddon");
    EventRecorder recorder(loader);

    EXPECT_EQ(Finish(loader.Load()), LoadResult::UnknownError);
    EXPECT_EQ(recorder.events, (Events{"start", "end UnknownError"}));
    EXPECT_FALSE(loader.IsLoaded());
    // The report names the full source path followed by the kind of error.
    EXPECT_NE(Reports().find((assets / "missing.mcaddon").string() + " ProtocolError"),
              std::string::npos)
        << Reports();
    EXPECT_NE(log.find("missing.mcaddon"), std::string::npos) << log;
}

struct UnwritableCase {
    const char* name;
    fs::path protectedPath;  // relative to the data folder
};

TEST_F(FileLoaderFromStreamingAssetsTest, UnwritableTargetIsNoAccessAndKeepsTheOldFile) {
    // The two cases fail differently: in a protected folder no new file can be made, while a
    // protected file in a writable folder could still be replaced by a rename, which needs write
    // access to the folder alone. Both must give NoAccess.
    for (const UnwritableCase& unwritable :
         {UnwritableCase{"folder", "addons"}, UnwritableCase{"file", "addons/pack.mcaddon"}}) {
        SCOPED_TRACE(unwritable.name);
        WriteFile(assets / "addons/pack.mcaddon", "new");
        WriteFile(data / "addons/pack.mcaddon", "old");
        FileLoaderFromStreamingAssets loader("addons/pack.mcaddon");
        EventRecorder recorder(loader);
        fs::permissions(data / unwritable.protectedPath,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        LoadResult result;
        {
            // Covers only the load, and has to exist before it so that the copy's thread starts
            // with the reduced set.
            WithoutPermissionOverride asUser;
            result = Finish(loader.Load());
        }
        // Makes the path writable again, so that the next case can write its own files there.
        fs::permissions(data / unwritable.protectedPath, fs::perms::owner_write,
                        fs::perm_options::add);

        EXPECT_EQ(result, LoadResult::NoAccess);
        EXPECT_EQ(recorder.events, (Events{"start", "end NoAccess"}));
        EXPECT_EQ(ReadFile(data / "addons/pack.mcaddon"), "old");
        // Besides the old content, this shows that no partly written temporary file stays behind.
        EXPECT_EQ(FilesUnder(data), (std::vector<fs::path>{"addons/pack.mcaddon"}));
    }
}

TEST_F(FileLoaderFromStreamingAssetsTest, FullDiskIsDiskFullAndKeepsTheOldFile) {
    WriteFile(assets / "pack.mcaddon", std::string(1 << 20, 'n'));
    WriteFile(data / "pack.mcaddon", "old");
    FileLoaderFromStreamingAssets loader("pack.mcaddon");
    EventRecorder recorder(loader);

    LoadResult result;
    {
        // The content is 1,048,576 bytes and the limit 65,536, so the copy must fail after part of
        // it is written. The old file therefore survives only if the new data goes elsewhere
        // first.
        testfiles::FileSizeLimit limit(64 << 10);
        result = Finish(loader.Load());
    }

    EXPECT_EQ(result, LoadResult::DiskFull);
    EXPECT_EQ(recorder.events, (Events{"start", "end DiskFull"}));
    EXPECT_EQ(ReadFile(data / "pack.mcaddon"), "old");
    EXPECT_EQ(FilesUnder(data), (std::vector<fs::path>{"pack.mcaddon"}));
    EXPECT_NE(Reports().find("pack.mcaddon"), std::string::npos) << Reports();
}

TEST_F(FileLoaderFromStreamingAssetsTest, AFileSizeLimitIsDiskFullNotTheEndOfTheProcess) {
    // The child runs this test alone in a fresh process, with SIGXFSZ at its default.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child runs the test again from its start, so it writes this file
    // for itself too.
    WriteFile(assets / "pack.mcaddon", std::string(1 << 20, 'n'));
    // By default SIGXFSZ ends a process that writes past its limit. Exit code 0 together with the
    // printed result shows that the write failed with an error instead and was mapped to DiskFull.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            engine::ProcessSignals::SetUp();
            testfiles::FileSizeLimit::SetForProcess(64 << 10);
            FileLoaderFromStreamingAssets loader("pack.mcaddon");
            const LoadResult result = Finish(loader.Load());
            const std::string_view name = LoadResultName(result);
            std::fprintf(stderr, "result %.*s\n", static_cast<int>(name.size()), name.data());
            std::_Exit(result == LoadResult::DiskFull ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "result DiskFull");
}

// A null copiedTo marks a key that must be refused, and its case then checks the log instead of
// the path.
struct KeyCase {
    const char* key;
    LoadResult expected;
    const char* copiedTo;  // relative to the data folder, when copied
};

TEST_F(FileLoaderFromStreamingAssetsTest, KeysThatLeaveTheirFoldersAreRefused) {
    WriteFile(assets / "addons/pack.mcaddon", "content");
    // Kept in a variable because the table stores only its c_str(), which must stay valid through
    // the loop.
    const std::string absoluteKey = (assets / "addons/pack.mcaddon").string();
    // What counts is where the key leads after its dots are resolved: other/../addons stays inside
    // and works, addons/../.. climbs one level too high. A key that leaves the folder and comes
    // back, like ../assets/addons, is refused as well. Backslashes count as separators in both
    // directions.
    const KeyCase cases[] = {
        {"addons\\pack.mcaddon", LoadResult::Success, "addons/pack.mcaddon"},
        {"other/../addons/pack.mcaddon", LoadResult::Success, "addons/pack.mcaddon"},
        {"../assets/addons/pack.mcaddon", LoadResult::NoAccess, nullptr},
        {"..\\assets\\addons\\pack.mcaddon", LoadResult::NoAccess, nullptr},
        {"addons/../../escape.mcaddon", LoadResult::NoAccess, nullptr},
        {absoluteKey.c_str(), LoadResult::NoAccess, nullptr},
        {"", LoadResult::NoAccess, nullptr},
    };
    for (const KeyCase& keyCase : cases) {
        SCOPED_TRACE(keyCase.key);
        // Starts each case with an empty log, so that a key found in it was logged by this case.
        log.clear();
        FileLoaderFromStreamingAssets loader(keyCase.key);
        EventRecorder recorder(loader);

        EXPECT_EQ(Finish(loader.Load()), keyCase.expected);
        // Three events are start, success and end; a refused key raises only start and end.
        EXPECT_EQ(recorder.events.size(), keyCase.expected == LoadResult::Success ? 3u : 2u);
        if (keyCase.copiedTo != nullptr) {
            EXPECT_EQ(loader.PathToLoadedFile(), data / keyCase.copiedTo);
        } else {
            EXPECT_NE(log.find(std::string("'") + keyCase.key + "'"), std::string::npos) << log;
        }
        // Several keys lead to the same target. A copy left from an earlier case would make the
        // next load return Success without any event.
        fs::remove_all(data);
        fs::create_directories(data);
    }
    // This is where addons/../../escape.mcaddon would land, one level above the data folder.
    EXPECT_FALSE(fs::exists(data.parent_path() / "escape.mcaddon"));
}

}  // namespace
}  // namespace catalogue
