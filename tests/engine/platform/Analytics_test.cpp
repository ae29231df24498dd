/*
 * Exercises the error log that Analytics keeps as a file with one JSON object per line. Each test
 * gets a fresh temporary folder, sends errors or exceptions to an Analytics object and then looks
 * at what reached the disk, parsing the file back where one is expected. Besides the record
 * format, the tests pin down what happens with several threads, with a file that cannot be
 * written, with one that reaches its size limit and with a pipe under its name. The last test goes
 * through the process-wide instance, so it has to undo its own setup.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/UnhandledExceptions.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to live in a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "analytics-test-XXXXXX").string();
        _folder = mkdtemp(pattern.data());
        _file = _folder / "analytics.jsonl";
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::vector<nlohmann::json> Records() const { return RecordsIn(_file); }
    static std::vector<nlohmann::json> RecordsIn(const fs::path& file) {
        std::vector<nlohmann::json> records;
        std::ifstream stream(file);
        // A line that is not complete JSON makes parse throw, so reading the file back also proves
        // that no record is torn or split over lines.
        for (std::string line; std::getline(stream, line);) {
            records.push_back(nlohmann::json::parse(line));
        }
        return records;
    }

    fs::path _folder;
    fs::path _file;
};

TEST_F(AnalyticsTest, WritesOneRecordPerLine) {
    Analytics analytics(_file);
    analytics.RecordError("cache folder missing");
    analytics.RecordException(std::out_of_range("index 7"));
    try {
        // An int is not a std::exception, so there is neither a type nor a message to take from
        // it; the record's type must then be "unknown".
        throw 42;
    } catch (...) {
        analytics.RecordCurrentException();
    }

    std::vector<nlohmann::json> records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "error");
    EXPECT_FALSE(records[0].contains("type"));
    EXPECT_EQ(records[0]["message"], "cache folder missing");
    EXPECT_EQ(records[1]["kind"], "exception");
    EXPECT_EQ(records[1]["type"], "std::out_of_range");
    EXPECT_EQ(records[1]["message"], "index 7");
    EXPECT_EQ(records[2]["type"], "unknown");
    std::regex isoUtc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (const nlohmann::json& record : records) {
        EXPECT_TRUE(std::regex_match(record["time"].get<std::string>(), isoUtc)) << record;
    }
}

TEST_F(AnalyticsTest, NestedExceptionsAreDescribedWhole) {
    Analytics analytics(_file);
    try {
        try {
            throw std::runtime_error("disk full");
        } catch (...) {
            // throw_with_nested captures the exception being handled, so it has to be called
            // inside the catch block. The record then joins the messages from the outermost to the
            // innermost.
            std::throw_with_nested(std::runtime_error("copy failed"));
        }
    } catch (...) {
        analytics.RecordCurrentException();
    }
    EXPECT_EQ(Records().at(0)["message"], "copy failed <- disk full");
}

TEST_F(AnalyticsTest, ConcurrentRecordsStayWholeLines) {
    Analytics analytics(_file);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&analytics, t] {
            // Four threads with 50 records each must give 200 lines. Interleaved writes would fail
            // in the parser, lost ones in the count.
            for (int i = 0; i < 50; ++i) {
                analytics.RecordError("thread " + std::to_string(t) + " record " +
                                      std::to_string(i));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Records().size(), 200u);
}

TEST_F(AnalyticsTest, UnwritableFileDropsTheRecordQuietly) {
    Analytics analytics(_folder / "missing-folder" / "analytics.jsonl");
    EXPECT_NO_THROW(analytics.RecordError("lost"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "missing-folder"));
}

TEST_F(AnalyticsTest, AFullFileBecomesTheOlderGenerationAndNoMoreIsKept) {
    Analytics analytics(_file);
    const fs::path older = _folder / "analytics.1.jsonl";
    EXPECT_EQ(Analytics::OlderGeneration(_file), older);
    // About 2.5 times the limit: the first generation has been replaced once.
    constexpr int Count = 250;
    for (int i = 0; i < Count; ++i) {
        analytics.RecordError(std::to_string(i) + " " + std::string(10000, 'x'));
    }
    EXPECT_LE(fs::file_size(_file), Analytics::MostFileBytes);
    EXPECT_LE(fs::file_size(older), Analytics::MostFileBytes);
    // A total above one limit shows that the older file kept its records when the newer one was
    // started.
    EXPECT_GT(fs::file_size(older) + fs::file_size(_file), Analytics::MostFileBytes);

    // The two generations hold the newest records, in order and with none missing between them.
    std::vector<nlohmann::json> kept = RecordsIn(older);
    for (nlohmann::json& record : Records()) {
        kept.push_back(std::move(record));
    }
    ASSERT_FALSE(kept.empty());
    // The kept records must end with number 249, so their count gives the first one: 150 kept
    // records would have to run from 100 to 249. A first number above 0 proves that the oldest
    // were dropped.
    const int first = Count - static_cast<int>(kept.size());
    EXPECT_GT(first, 0);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string message = kept[i]["message"];
        EXPECT_EQ(message.substr(0, message.find(' ')),
                  std::to_string(first + static_cast<int>(i)));
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(_folder)) {
        files.push_back(entry.path().filename());
    }
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    // Exactly two names means no third generation.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{"analytics.1.jsonl", "analytics.jsonl"}));
}

TEST_F(AnalyticsTest, AHugeMessageIsCutShort) {
    Analytics analytics(_file);
    analytics.RecordError(std::string(Analytics::MostMessageBytes * 10, 'y'));
    const std::string message = Records().at(0)["message"];
    // The marker comes on top of the limit, so a cut message is 12 bytes longer than
    // MostMessageBytes.
    EXPECT_EQ(message, std::string(Analytics::MostMessageBytes, 'y') + " [cut short]");
}

TEST_F(AnalyticsTest, ANamedPipeInTheFilesPlaceDropsTheRecordWithoutWaiting) {
    // By default, opening a pipe for writing waits until a reader opens it. Nothing reads this
    // one, so a blocking open would hang the test.
    ASSERT_EQ(::mkfifo(_file.c_str(), 0600), 0);
    Analytics analytics(_file);
    EXPECT_NO_THROW(analytics.RecordError("lost"));
    EXPECT_TRUE(fs::is_fifo(_file));
}

TEST_F(AnalyticsTest, ReceivesUnhandledExceptions) {
    Analytics::Instance().SetFile(_file);
    Analytics::InstallAsUnhandledExceptionReporter();
    UnhandledExceptions::Report(std::logic_error("page close failed"));
    // The reporter and the instance outlive this test. Both are reset before the assertions,
    // because a failed ASSERT returns at once and later tests would inherit a file in a deleted
    // folder.
    UnhandledExceptions::SetReporter({});
    Analytics::Instance().SetFile(std::nullopt);

    std::vector<nlohmann::json> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["type"], "std::logic_error");
    EXPECT_EQ(records[0]["message"], "page close failed");
}

}  // namespace
}  // namespace engine
