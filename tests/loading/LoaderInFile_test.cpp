// The parts of LoaderInFile that need no server: the status and failure mapping, and keys that
// must never be requested or written. The transfers themselves are tested against nginx in
// tests/remote.

#include "loading/LoaderInFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "loading/HttpStatusName.h"
#include "tests/support/Files.h"
#include "tests/support/PackagedCopyFixture.h"

namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Lists everything but folders, relative to the given one, so folders created by a refused load do
// not count. The order is unspecified, which is harmless for the single file expected here.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.push_back(fs::relative(entry.path(), folder));
        }
    }
    return files;
}

class LoaderInFileTest : public testfiles::PackagedCopyFixture {
protected:
    std::string Reports() const { return ReadFile(Root() / "analytics.jsonl"); }
    // Nothing listens there: a load that got as far as a request would fail with ConnectionError.
    LoaderInFile::Place Place() const { return {"http://127.0.0.1:9", data / "cache"}; }
};

struct StatusCase {
    const char* name;
    int status;
    LoadResult expected;
    const char* report;  // the report's message without the url, or null for none
};

// Makes googletest show the case name instead of the raw bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.name;
}

class LoaderInFileStatus : public LoaderInFileTest,
                           public ::testing::WithParamInterface<StatusCase> {};

TEST_P(LoaderInFileStatus, MapsTheStatusAndReportsTheUnexpectedOnes) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(LoaderInFile::HandleHttpStatusCode(c.status, "http://host/key"), c.expected);
    if (c.report != nullptr) {
        // A report is the message, a space and the url, so finding the joined text checks both
        // parts at once.
        EXPECT_NE(Reports().find(std::string(c.report) + " http://host/key"), std::string::npos)
            << Reports();
        EXPECT_EQ(errors.size(), 1u);
    } else {
        // A status with a null report still gives a failure result, except 200, but neither a
        // report nor an error; it only shows up in the log.
        EXPECT_EQ(Reports(), "");
        EXPECT_TRUE(errors.empty());
    }
    // Never silent: every failed answer is logged with its status name.
    EXPECT_EQ(log.find(HttpStatusName(c.status) + " http://host/key") != std::string::npos,
              c.status != 200)
        << log;
}

// Only 200 is a success: 204 and 299 fail although they are in the same class. Neighbours can
// differ as well: 502 is an InternalError without a report, 503 a ConnectionError with one. A
// status without a name, such as 299, is reported by its number.
const StatusCase StatusCases[] = {
    {"Ok200", 200, LoadResult::Success, nullptr},
    {"Forbidden403", 403, LoadResult::InternalError, nullptr},
    {"InternalServerError500", 500, LoadResult::InternalError, nullptr},
    {"BadGateway502", 502, LoadResult::InternalError, nullptr},
    {"Unknown520", 520, LoadResult::InternalError, nullptr},
    {"ClientClosed499", 499, LoadResult::ConnectionError, nullptr},
    {"NotFound404", 404, LoadResult::ConnectionError, "NotFound"},
    {"NoContent204", 204, LoadResult::ConnectionError, "NoContent"},
    {"Unnamed299", 299, LoadResult::ConnectionError, "299"},
    {"ServiceUnavailable503", 503, LoadResult::ConnectionError, "ServiceUnavailable"},
};

// The name member becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LoaderInFileStatus, ::testing::ValuesIn(StatusCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct InputOutputCase {
    const char* name;
    // An errno value; the generic category below makes it compare equal to the matching std::errc
    // condition.
    int error;
    const char* message;
    LoadResult expected;
    bool reported;
};

void PrintTo(const InputOutputCase& c, std::ostream* out) {
    *out << c.name;
}

class LoaderInFileInputOutput : public LoaderInFileTest,
                                public ::testing::WithParamInterface<InputOutputCase> {};

TEST_P(LoaderInFileInputOutput, MapsTheFailure) {
    const InputOutputCase& c = GetParam();
    // what() of this exception holds the message together with further text such as the path, so a
    // mapping by message has to search in it and not compare the whole.
    const std::filesystem::filesystem_error failure(
        c.message, "/cache/key", std::error_code(c.error, std::generic_category()));
    EXPECT_EQ(LoaderInFile::HandleIOException(failure), c.expected);
    EXPECT_EQ(Reports().empty(), !c.reported) << Reports();
}

// The first three rows are decided by the error code, whatever the message says. The last three
// share EIO, so only the message tells them apart, and just the one that matches nothing known is
// reported.
const InputOutputCase InputOutputCases[] = {
    {"NoSpace", ENOSPC, "cannot write", LoadResult::DiskFull, false},
    {"QuotaExceeded", EDQUOT, "cannot write", LoadResult::DiskFull, false},
    {"FileTooLarge", EFBIG, "cannot write", LoadResult::DiskFull, false},
    {"DiskFullMessage", EIO, "Disk full", LoadResult::DiskFull, false},
    {"Win32Io997", EIO, "Win32 IO returned 997", LoadResult::InternalError, false},
    {"OtherFailure", EIO, "cannot write", LoadResult::UnknownError, true},
};

INSTANTIATE_TEST_SUITE_P(Table, LoaderInFileInputOutput, ::testing::ValuesIn(InputOutputCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LoaderInFileTest, RefusesEveryHostileKeyWithoutARequestOrAWrite) {
    // The only file under the root at the start; at the end it must be the only one still, with
    // its content unchanged.
    WriteFile(Root() / "outside.txt", "keep");
    // The explicit length 3 keeps the null byte, at which a plain literal would end. The last key
    // has 300 characters, more than the 255 bytes that common Linux file systems allow for a name.
    const std::vector<std::string> keys = {
        "",     "/etc/passwd",          "../outside.txt", "a/../../outside.txt", "..\\outside.txt",
        "a//b", std::string("a\0b", 3), "a\tb",           std::string(300, 'k')};
    for (const std::string& key : keys) {
        LoaderInFile loader(key, {}, Place());
        std::vector<std::string> events;
        loader.OnLoadingStart().Subscribe([&] { events.push_back("start"); });
        loader.OnLoadEnd().Subscribe(
            [&](LoadResult result) { events.push_back(std::string(LoadResultName(result))); });
        EXPECT_EQ(Finish(loader.Load()), LoadResult::NoAccess) << key;
        // A refused load still raises its start and end events, so a listener that waits for the
        // end is not left hanging.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "NoAccess"})) << key;
        EXPECT_FALSE(loader.PathToLoadedFile().has_value());
    }
    // Each key logs exactly one error.
    EXPECT_EQ(errors.size(), keys.size());
    EXPECT_NE(log.find("refused"), std::string::npos);
    // The analytics file would be listed here too, so this also shows that a refusal sends no
    // report.
    EXPECT_EQ(FilesUnder(Root()), (std::vector<fs::path>{"outside.txt"}));
    EXPECT_EQ(ReadFile(Root() / "outside.txt"), "keep");
}

TEST_F(LoaderInFileTest, RefusesAFolderThatIsASymbolicLinkOutOfTheCache) {
    fs::create_directories(data / "cache");
    fs::create_directories(Root() / "elsewhere");
    // The key pictures/1.jpg is harmless as text and stays inside the cache by its name. Only a
    // look at the folder on disk shows that it leads elsewhere.
    fs::create_directory_symlink(Root() / "elsewhere", data / "cache" / "pictures");
    LoaderInFile loader("pictures/1.jpg", {}, Place());
    EXPECT_EQ(Finish(loader.Load()), LoadResult::NoAccess);
    // An empty target shows that nothing was written through the link, not even a temporary file
    // that stayed behind.
    EXPECT_TRUE(fs::is_empty(Root() / "elsewhere"));
}

}  // namespace
