// Add-on files checked against the object list's size and digest, and interrupted ones resumed:
// after a cancel, after the process was killed, from a server that ignores ranges, for an
// object changed meanwhile, and for a range the server cannot satisfy.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "loading/HttpDownload.h"
#include "loading/LoaderInFile.h"
#include "loading/Sha256.h"
#include "tests/remote/RemoteFixture.h"

// POSIX leaves this declaration to the program. KilledMidDownloadResumesAtTheNextStart copies the
// entries into the environment of the child it spawns.
extern char** environ;

namespace catalogue::testserver {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Both variables are set for the child process and read back by ChildDownloadsUntilKilled, which
// skips itself when either is missing.
constexpr const char* ChildCacheVariable = "CATALOGUE_RESUME_CHILD_CACHE";
constexpr const char* ChildUrlVariable = "CATALOGUE_RESUME_CHILD_URL";

// The same seed gives the same bytes in each run, so a failure can be repeated. The tests here use
// different seeds, so that a file joined from two bodies cannot pass for either of them.
std::string RandomBody(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string body(size, '\0');
    for (char& c : body) {
        c = static_cast<char>(random());
    }
    return body;
}

// Without an argument nothing is known of the object beforehand; the loads that are meant to be
// cut or to fail use it that way.
DownloadSettings Resumable(ExpectedContent expected = {}) {
    DownloadSettings settings;
    settings.resume = DownloadSettings::Resume::Partial;
    settings.expected = expected;
    return settings;
}

// Adds to the server fixture a view of both ends of a resumed download: the part kept on disk, and
// what the server logged for it. Tests usually cut a download with LeavePartOf, load again, and
// compare the logged status and byte count with the size that was kept.
class LoaderInFileResumeTest : public RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        // Only this run's requests count: a repeated test asks for the same paths.
        std::error_code error;
        // On an error file_size returns the largest value of its type, which would be useless as
        // an offset, hence the reset to 0 below when there is no log yet.
        _logStart = fs::file_size(AccessLog(), error);
        if (error) {
            _logStart = 0;
        }
    }

    static fs::path AccessLog() { return TestServer::Runtime() / "logs" / "access.log"; }

    fs::path Partials() const { return HttpDownload::PrivateFolder(cache) / "partial"; }

    // Bytes of the kept partial body; 0 when there is none.
    std::uint64_t PartialSize() const {
        // With an error code a missing folder gives an empty range instead of an exception, so
        // polling may begin before the download has created the folder.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(Partials(), error)) {
            // The first match is returned, so a test must keep no more than one part at a time.
            // Other files beside it are passed over.
            if (entry.path().extension() == ".resume") {
                return entry.file_size();
            }
        }
        return 0;
    }

    // The access log's lines for this test's own files, in order.
    std::vector<std::string> Requests(const std::string& part) const {
        std::ifstream log(AccessLog());
        // Skips what was logged before SetUp. If the log cannot be opened, the reads below fail as
        // well and the result is empty.
        log.seekg(static_cast<std::streamoff>(_logStart));
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (line.find(part) != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Status and body bytes of an access log line (the combined format).
    static std::pair<int, std::uint64_t> StatusAndBytes(const std::string& line) {
        // The inner search finds the quote that opens the request, the outer one the quote and
        // space that close it. In `"GET /a HTTP/1.1" 206 500` the two added below lead to `206
        // 500`. The line must hold a GET request.
        const std::size_t afterRequest = line.find("\" ", line.find("\"GET "));
        int status = 0;
        unsigned long long bytes = 0;
        std::sscanf(line.c_str() + afterRequest + 2, "%d %llu", &status, &bytes);
        return {status, bytes};
    }

    // Starts a slow download of the file and cancels it once part of it is kept.
    void LeavePartOf(const std::string& name, const std::string& slowPlace = "/slow/") {
        // The cut download goes through another path than the later one, so Requests can tell
        // their log lines apart by prefix.
        LoaderInFile loader(name, Resumable(), At(slowPlace + TestName()));
        const engine::Task<LoadResult> task = loader.Load();
        // 256 KiB, or 262144 bytes. A failed assertion leaves this helper but not the test that
        // called it.
        ASSERT_TRUE(StepUntil([&] { return PartialSize() >= (256u << 10); }));
        // Cancel is followed by a wait for the task, so that the part is measured after the load
        // has ended and not while it is still being written.
        loader.Cancel();
        EXPECT_EQ(Await(task), LoadResult::Cancel);
        EXPECT_GE(PartialSize(), 256u << 10);
    }

private:
    // Length of the access log at SetUp; Requests reads from there.
    std::uintmax_t _logStart = 0;
};

// A wrong size or digest may be set only together with its given flag: the test works out the
// expected result from the two right flags alone, and a value that is not given cannot be found
// wrong.
struct ContentCase {
    const char* name;
    bool rightSize;
    bool rightDigest;
    bool sizeGiven;
    bool digestGiven;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ContentCase. Without it a failure would print the bytes of the struct.
void PrintTo(const ContentCase& c, std::ostream* out) {
    *out << c.name;
}

class LoaderInFileContentTest : public LoaderInFileResumeTest,
                                public ::testing::WithParamInterface<ContentCase> {};

TEST_P(LoaderInFileContentTest, IsPutInPlaceOnlyWhenItIsWhatTheListGives) {
    const ContentCase& c = GetParam();
    const std::string body = RandomBody(300000, 1);
    WriteFile(served / "pack.mcaddon", body);
    WriteOldCopy(cache / "pack.mcaddon");
    ExpectedContent expected;
    if (c.sizeGiven) {
        // One byte too many is enough to be wrong: 300001 is expected for a body of 300000.
        expected.size = body.size() + (c.rightSize ? 0 : 1);
    }
    if (c.digestGiven) {
        // The digest of a body one character longer stands for a wrong one, while the size can
        // still be right.
        expected.sha256 = Sha256::Of(c.rightDigest ? body : body + "x");
    }
    LoaderInFile loader("pack.mcaddon", Resumable(expected), Own());

    const bool right = c.rightSize && c.rightDigest;
    EXPECT_EQ(Await(loader.Load()), right ? LoadResult::Success : LoadResult::ConnectionError);
    // Compared inside EXPECT_TRUE so that a failure does not print 300000 random bytes. After a
    // refused body the old copy must still be there untouched.
    EXPECT_TRUE(ReadFile(cache / "pack.mcaddon") == (right ? body : "old copy"));
    // A wrong body is not kept for resuming either.
    EXPECT_EQ(PartialSize(), 0u);
    // PartialSize sees only the .resume file; this also catches anything left beside it.
    EXPECT_TRUE(FilesUnder(Partials()).empty());
}

// DigestWrongSizeRight gives both values, so a matching size must not make up for a wrong digest.
const ContentCase ContentCases[] = {
    {"SizeAndDigestRight", true, true, true, true},    {"NothingGiven", true, true, false, false},
    {"SizeWrong", false, true, true, false},           {"DigestWrong", true, false, false, true},
    {"DigestWrongSizeRight", true, false, true, true},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, LoaderInFileContentTest, ::testing::ValuesIn(ContentCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LoaderInFileResumeTest, ACancelledDownloadGoesOnWhereItStopped) {
    const std::string body = RandomBody(4 << 20, 2);
    WriteFile(served / "big.mcaddon", body);
    LeavePartOf("big.mcaddon");
    // Measured before the second load, which clears the folder when it succeeds.
    const std::uint64_t kept = PartialSize();

    LoaderInFile loader("big.mcaddon", Resumable({body.size(), Sha256::Of(body)}), Own());
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    EXPECT_TRUE(ReadFile(cache / "big.mcaddon") == body) << "not the served body";
    EXPECT_TRUE(FilesUnder(Partials()).empty());
    const auto requests = Requests("/files/" + TestName() + "/big.mcaddon");
    ASSERT_EQ(requests.size(), 1u);
    // 206 and just the missing bytes: with 262144 kept of 4194304, the server sends 3932160.
    EXPECT_EQ(StatusAndBytes(requests[0]), std::make_pair(206, body.size() - kept));
}

TEST_F(LoaderInFileResumeTest, AServerIgnoringTheRangeAndAChangedObjectStartFromZero) {
    const std::string body = RandomBody(4 << 20, 3);
    WriteFile(served / "big.mcaddon", body);
    LeavePartOf("big.mcaddon");
    // The answer is the whole object although a part is kept. Appending it to that part would give
    // a file that is too long, so the part has to be dropped.
    LoaderInFile ignoring("big.mcaddon", Resumable({body.size(), Sha256::Of(body)}),
                          At("/no-range/" + TestName()));
    EXPECT_EQ(Await(ignoring.Load()), LoadResult::Success);
    EXPECT_TRUE(ReadFile(cache / "big.mcaddon") == body) << "not the served body";
    // If nothing was logged, at() throws and the test fails, where an index would read past the
    // end.
    EXPECT_EQ(StatusAndBytes(Requests("/no-range/" + TestName()).at(0)),
              std::make_pair(200, std::uint64_t{body.size()}));

    // Takes away the finished file, so that the second half starts with a kept part and no
    // complete copy.
    fs::remove(cache / "big.mcaddon");
    LeavePartOf("big.mcaddon");
    // A new object under the key: a new ETag (nginx's tells size and time), so the kept part is of
    // no use.
    const std::string changed = RandomBody((4 << 20) + 1000, 4);
    // The 1000 extra bytes change the ETag even if both versions were written within the same
    // second.
    WriteFile(served / "big.mcaddon", changed);
    LoaderInFile loader("big.mcaddon", Resumable({changed.size(), Sha256::Of(changed)}), Own());
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    EXPECT_TRUE(ReadFile(cache / "big.mcaddon") == changed) << "not the served body";
    EXPECT_EQ(StatusAndBytes(Requests("/files/" + TestName()).at(0)),
              std::make_pair(200, std::uint64_t{changed.size()}));
}

// The kept part is longer than the object now under the key, which has the time it was kept for:
// the range lies past the end.
TEST_F(LoaderInFileResumeTest, AnUnsatisfiableRangeStartsFromZeroOnce) {
    const std::string body = RandomBody(4 << 20, 7);
    WriteFile(served / "big.mcaddon", body);
    // Put back on the shorter object below. No ETag is there to tell the two versions apart, so an
    // equal time makes the kept part look as if it still belonged to the object.
    const fs::file_time_type modified = fs::last_write_time(served / "big.mcaddon");
    LeavePartOf("big.mcaddon", "/slow-without-etag/");
    const std::string shorter = RandomBody(100000, 8);
    // The range starts at the size of the part, at least 262144, which must lie beyond the 100000
    // bytes now served.
    ASSERT_LT(shorter.size(), PartialSize());
    WriteFile(served / "big.mcaddon", shorter);
    fs::last_write_time(served / "big.mcaddon", modified);

    LoaderInFile loader("big.mcaddon", Resumable({shorter.size(), Sha256::Of(shorter)}),
                        At("/slow-without-etag/" + TestName()));
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    EXPECT_TRUE(ReadFile(cache / "big.mcaddon") == shorter) << "not the served body";
    EXPECT_TRUE(FilesUnder(Partials()).empty());
    // The cut first download sent more than the whole of the shorter object; this one's come after
    // it, though its line may be logged late.
    std::vector<int> statuses;
    for (const std::string& line : Requests("/slow-without-etag/" + TestName() + "/big.mcaddon")) {
        const auto [status, bytes] = StatusAndBytes(line);
        // The cut download has neither this status nor this byte count, so its line is left out
        // wherever it stands in the log.
        if (status == 416 || bytes == shorter.size()) {
            statuses.push_back(status);
        }
    }
    EXPECT_EQ(statuses, (std::vector<int>{416, 200}));
}

TEST_F(LoaderInFileResumeTest, AnotherUnsatisfiableAnswerToTheRestartEndsTheDownload) {
    WriteFile(served / "big.mcaddon", RandomBody(1 << 20, 9));
    LeavePartOf("big.mcaddon");

    // The first 416 makes the loader drop its part and ask again from zero. The second must end
    // the load, or it would ask forever; hence exactly two requests below.
    LoaderInFile loader("big.mcaddon", Resumable(), At("/always-416/" + TestName()));
    EXPECT_EQ(Await(loader.Load()), LoadResult::ConnectionError);
    EXPECT_FALSE(fs::exists(cache / "big.mcaddon"));
    EXPECT_TRUE(FilesUnder(Partials()).empty());
    const auto requests = Requests("/always-416/" + TestName() + "/big.mcaddon");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(StatusAndBytes(requests[0]).first, 416);
    EXPECT_EQ(StatusAndBytes(requests[1]).first, 416);
}

TEST_F(LoaderInFileResumeTest, KeptPartsSurviveTheStartSweepUntilStale) {
    const std::string body = RandomBody(1 << 20, 5);
    WriteFile(served / "big.mcaddon", body);
    LeavePartOf("big.mcaddon");
    const auto kept = FilesUnder(Partials());
    // The part itself and one file beside it; the sweep has to treat them as a pair.
    ASSERT_EQ(kept.size(), 2u);
    WriteFile(Partials() / ".download-0123456789ab.part", "left by a killed run");

    // Only the planted temporary file is counted as removed. The fresh pair stays, under the same
    // names.
    EXPECT_EQ(HttpDownload::RemoveLeftovers(cache), 1);
    EXPECT_EQ(FilesUnder(Partials()), kept);
    for (const auto& file : kept) {
        // One day past the limit, so the age is clearly over it. Both files are backdated, and the
        // next sweep counts two.
        fs::last_write_time(Partials() / file,
                            fs::file_time_type::clock::now() -
                                std::chrono::hours(24 * (HttpDownload::StalePartialDays + 1)));
    }
    EXPECT_EQ(HttpDownload::RemoveLeftovers(cache), 2);
    EXPECT_TRUE(FilesUnder(Partials()).empty());
}

// The download that the next test kills: it runs only when that test starts it.
TEST_F(LoaderInFileResumeTest, ChildDownloadsUntilKilled) {
    const char* childCache = std::getenv(ChildCacheVariable);
    const char* url = std::getenv(ChildUrlVariable);
    if (childCache == nullptr || url == nullptr) {
        GTEST_SKIP() << "started by KilledMidDownloadResumesAtTheNextStart";
    }
    // Replaces the child's own cache folder with the parent's, where the parent watches the part
    // grow. The child's SetUp clears only the served folder named after this test, so the parent's
    // object stays.
    cache = childCache;
    LoaderInFile loader("big.mcaddon", Resumable(), {url, cache});
    const engine::Task<LoadResult> task = loader.Load();
    // The limit ends the child by itself should the parent never kill it.
    StepUntil([&] { return task.IsCompleted(); }, 120.0);
}

TEST_F(LoaderInFileResumeTest, KilledMidDownloadResumesAtTheNextStart) {
    const std::string body = RandomBody(4 << 20, 6);
    WriteFile(served / "big.mcaddon", body);
    const std::string cacheVariable = std::string(ChildCacheVariable) + "=" + cache.string();
    const std::string urlVariable =
        std::string(ChildUrlVariable) + "=" + TestServer::Url() + "/slow/" + TestName();
    std::vector<std::string> environment = {cacheVariable, urlVariable};
    // The child also needs the inherited variables, for instance to find the running test server.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    // These pointers lead into the strings of `environment`, so they are taken only after that
    // vector has stopped growing; growth would move the strings.
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    // The link names the running test program, so the child is the same binary with a filter for
    // one test.
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=LoaderInFileResumeTest.ChildDownloadsUntilKilled";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The child does the writing, so this process only polls the folder and steps no frames. It
    // waits for 1 MiB of the 4 MiB body.
    while (PartialSize() < (1u << 20) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    // SIGKILL cannot be caught, so the child has no chance to tidy up. Waiting for its end also
    // means that nothing writes to the part while it is measured.
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::uint64_t kept = PartialSize();
    ASSERT_GE(kept, 1u << 20);

    // The sweep of a new start must leave the fresh part alone, or the load below would begin from
    // zero.
    HttpDownload::RemoveLeftovers(cache);
    LoaderInFile loader("big.mcaddon", Resumable({body.size(), Sha256::Of(body)}), Own());
    EXPECT_EQ(Await(loader.Load()), LoadResult::Success);
    EXPECT_TRUE(ReadFile(cache / "big.mcaddon") == body) << "not the served body";
    const auto requests = Requests("/files/" + TestName() + "/big.mcaddon");
    ASSERT_EQ(requests.size(), 1u);
    // With at least 1048576 bytes kept, at most 3145728 may be sent again.
    const auto [answer, bytes] = StatusAndBytes(requests[0]);
    EXPECT_EQ(answer, 206);
    // The kill may have cut the last write short: the kept part is what was on disk.
    EXPECT_LE(bytes, body.size() - (1u << 20));
}

}  // namespace
}  // namespace catalogue::testserver
