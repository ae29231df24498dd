// Every failure the test server can give: the result, the report, and in every case no final file
// appears, an older copy stays whole, no temporary file is left, and under the restart wrapper the
// attempts come after waits of 1 and then 2 seconds.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "loading/LoaderInFile.h"
#include "loading/LoaderInFileWithRestartOnError.h"
#include "tests/remote/RemoteFixture.h"

namespace catalogue {
namespace testserver {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Takes a loader through a table of failures, once alone and once under the restart wrapper. Each
// row of FaultCases names a server, a key and the expected result; PlaceOf turns the server into
// an address and Settings turns the row's limits into download settings. The first suite checks
// the result, the events, the report and the old copy, the second the waits between attempts. Rows
// that stall run only in the first.
enum class Base { Bucket, Faults, Files, Tls, Closed };

struct FaultCase {
    const char* name;
    Base base;
    // Serves both as the last part of the URL and as the file's name in the cache.
    const char* key;
    LoadResult expected;
    // True if the failure must leave something in Reports(), false if it must leave nothing there.
    bool reported;
    // A stall is given up by a low-speed limit of 1000 bytes a second for a second, which a busy
    // machine could also meet on a quick answer; it takes a second or two, so its restarts are
    // not timed.
    bool stalls = false;
    // 2^30 bytes, 1 GiB, unless a row sets less. The two rows about size use 2^20, which is
    // 1,048,576 bytes.
    std::uint64_t sizeLimit = std::uint64_t{1} << 30;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class LoaderInFileFaults : public RemoteFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Closed leaves the switch for the return at the end. With no default label, a compiler can
    // warn when a new Base is not handled.
    LoaderInFile::Place PlaceOf(Base base) const {
        switch (base) {
            case Base::Bucket:
                return Bucket();
            case Base::Faults:
                return At("/faults");
            case Base::Files:
                return At("/files");
            case Base::Tls:
                return {TestServer::TlsUrl() + "/bucket", cache};
            case Base::Closed:
                break;
        }
        // The discard port: nothing listens there.
        return {"http://127.0.0.1:9", cache};
    }

    // Reads the current row through GetParam, so it can be called only while a parameterised test
    // runs.
    DownloadSettings Settings() const {
        DownloadSettings settings;
        settings.sizeLimit = GetParam().sizeLimit;
        if (GetParam().stalls) {
            settings.lowSpeedBytesPerSecond = 1000;
            settings.lowSpeedSeconds = 1;
        }
        return settings;
    }
};

TEST_P(LoaderInFileFaults, EndsWithItsResultAndKeepsTheOldCopy) {
    const FaultCase& c = GetParam();
    // Written first, so the test can tell a failure that leaves the old copy whole from one that
    // removes or cuts it.
    WriteOldCopy(cache / c.key);
    LoaderInFile loader(c.key, Settings(), PlaceOf(c.base));
    std::vector<std::string> events;
    loader.OnLoadingStart().Subscribe([&] { events.push_back("start"); });
    loader.OnSuccessLoadEnd().Subscribe([&] { events.push_back("success"); });
    loader.OnLoadEnd().Subscribe(
        [&](LoadResult result) { events.push_back(std::string(LoadResultName(result))); });

    EXPECT_EQ(Await(loader.Load()), c.expected);

    EXPECT_EQ(events, (std::vector<std::string>{"start", std::string(LoadResultName(c.expected))}));
    // The old copy is in the cache, yet a failed load does not offer it as the loaded file.
    EXPECT_FALSE(loader.PathToLoadedFile().has_value());
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(ReadFile(cache / c.key), "old copy");
    EXPECT_EQ(FilesUnder(cache), std::vector<fs::path>{c.key});
    // Compares two bools: a row with reported true needs some text in Reports(), one with false
    // needs none. The text is printed on a mismatch.
    EXPECT_EQ(Reports().empty(), !c.reported) << Reports();
}

// A suite of its own, so that it can run on a shorter list of rows. It shares the helpers only: a
// TEST_P belongs to the suite it names, so the checks above are not repeated here.
class LoaderInFileFaultRestarts : public LoaderInFileFaults {};

TEST_P(LoaderInFileFaultRestarts, IsRestartedAfterGrowingWaits) {
    const FaultCase& c = GetParam();
    LoaderInFileWithRestartOnError loader(
        std::make_unique<LoaderInFile>(c.key, Settings(), PlaceOf(c.base)));
    std::vector<double> starts;
    std::vector<double> ends;
    loader.OnLoadingStart().Subscribe(
        [&] { starts.push_back(engine::Time::UnscaledTimeSinceStart()); });
    loader.OnLoadEnd().Subscribe(
        [&](LoadResult) { ends.push_back(engine::Time::UnscaledTimeSinceStart()); });
    settleTransfers = true;

    loader.Load();
    // Three starts and three ends make the indexes 0 to 2 below valid. ASSERT leaves the test if
    // they do not come in time, before anything is indexed.
    ASSERT_TRUE(StepUntil([&] { return starts.size() == 3 && ends.size() == 3; }, 15.0, 0.05f));

    // Each wait runs from the end of one attempt to the start of the next. The clock advances in
    // steps of 0.05, so a restart may be seen one step late: 1.05 seconds passes, 1.10 does not.
    EXPECT_NEAR(starts[1] - ends[0], 1.0, 0.06);
    EXPECT_NEAR(starts[2] - ends[1], 2.0, 0.06);
    // The waits double, so 1 and 2 are followed by 4.
    EXPECT_EQ(loader.CooldownBeforeNextRequest(), 4);
    // No old copy was written in this test, so anything found here would come from one of the
    // failed attempts.
    EXPECT_TRUE(FilesUnder(cache).empty());
}

// Fields left out at the end of a row keep their defaults. In the stall row "false, true" means
// not reported but stalling; in the size rows "true, false" means reported and not stalling,
// followed by the lower limit.
const FaultCase FaultCases[] = {
    {"NotFound404", Base::Bucket, "missing.txt", LoadResult::ConnectionError, true},
    {"Forbidden403", Base::Faults, "403", LoadResult::InternalError, false},
    {"InternalServerError500", Base::Faults, "500", LoadResult::InternalError, false},
    {"BadGateway502", Base::Faults, "502", LoadResult::InternalError, false},
    {"Unknown520", Base::Faults, "520", LoadResult::InternalError, false},
    {"NoContent204", Base::Faults, "204", LoadResult::ConnectionError, true},
    {"BrokenMidBody", Base::Faults, "broken-mid-body", LoadResult::ConnectionError, false},
    {"TruncatedBody", Base::Faults, "truncated", LoadResult::ConnectionError, false},
    {"EmptyReply", Base::Faults, "empty-reply", LoadResult::ConnectionError, false},
    {"StallPastTheLowSpeedLimit", Base::Faults, "stall", LoadResult::ConnectionError, false, true},
    {"AnnouncedSizeAboveTheLimit", Base::Files, "big.bin", LoadResult::UnknownError, true, false,
     std::uint64_t{1} << 20},
    {"UnannouncedSizeAboveTheLimit", Base::Faults, "too-large-unannounced",
     LoadResult::UnknownError, true, false, std::uint64_t{1} << 20},
    {"RedirectLoop", Base::Faults, "redirect-loop", LoadResult::ConnectionError, false},
    {"RedirectToFtp", Base::Faults, "redirect-to-ftp", LoadResult::ConnectionError, false},
    {"RedirectToFile", Base::Faults, "redirect-to-file", LoadResult::ConnectionError, false},
    {"UnverifiedCertificate", Base::Tls, "objectsList.txt", LoadResult::ConnectionError, false},
    {"ConnectionRefused", Base::Closed, "objectsList.txt", LoadResult::ConnectionError, false},
};

// Leaves out the one stalling row, so 16 of the 17 are timed.
std::vector<FaultCase> QuickFaultCases() {
    std::vector<FaultCase> quick;
    for (const FaultCase& c : FaultCases) {
        if (!c.stalls) {
            quick.push_back(c);
        }
    }
    return quick;
}

INSTANTIATE_TEST_SUITE_P(Table, LoaderInFileFaults, ::testing::ValuesIn(FaultCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
INSTANTIATE_TEST_SUITE_P(Table, LoaderInFileFaultRestarts, ::testing::ValuesIn(QuickFaultCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace testserver
}  // namespace catalogue
