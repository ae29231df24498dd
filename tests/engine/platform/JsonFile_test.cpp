// Reading a JSON file: the document, or a failure whose message starts with the file's path and
// says what is wrong, also for a number no double can hold.

#include "engine/platform/JsonFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and the path of a settings file in it. The file does not exist
// until Write is called, which is what the missing-file test relies on.
class JsonFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the test name
        // separates tests within one process.
        _folder = fs::temp_directory_path() /
                  ("json-file-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_folder);
        file = _folder / "settings.json";
    }
    void TearDown() override { fs::remove_all(_folder); }

    // The temporary stream closes at the end of the statement, so the content is on disk before
    // Read opens the file.
    void Write(const std::string& content) { std::ofstream(file, std::ios::binary) << content; }
    // Turns the outcome into text to compare. An exception not derived from std::runtime_error
    // passes through and fails the test.
    std::string FailureOf() {
        try {
            JsonFile::Read(file);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    }

    fs::path file;

private:
    fs::path _folder;
};

TEST_F(JsonFileTest, ReadsTheDocument) {
    Write(R"({"seconds": 0.5, "names": ["a"]})");
    const nlohmann::json document = JsonFile::Read(file);
    EXPECT_EQ(document["seconds"], 0.5);
    EXPECT_EQ(document["names"][0], "a");
}

TEST_F(JsonFileTest, AMissingFileCannotBeRead) {
    EXPECT_EQ(FailureOf(), file.string() + ": cannot be read");
}

struct DamageCase {
    const char* name;
    const char* content;
    const char* problem;
};

// Combines the file fixture with parameters, so the cases reuse Write and FailureOf.
class JsonFileDamageTest : public JsonFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(JsonFileDamageTest, NamesTheFileAndTheProblemWithoutTheLibrarysTag) {
    Write(GetParam().content);
    const std::string failure = FailureOf();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // position details after the problem text may vary.
    EXPECT_EQ(failure.rfind(file.string() + ": not valid JSON: " + GetParam().problem, 0), 0u)
        << failure;
    EXPECT_EQ(failure.find("[json.exception"), std::string::npos) << failure;
}

// 1e400 is well-formed JSON but exceeds the largest double, about 1.8e308, so it must be reported
// as an overflow.
INSTANTIATE_TEST_SUITE_P(
    JsonFile, JsonFileDamageTest,
    ::testing::Values(DamageCase{"Empty", "", "parse error at line 1, column 1"},
                      DamageCase{"CutShort", "{\"seconds\": ", "parse error at line 1"},
                      DamageCase{"Binary", "\x89PNG\r\n\x1a\n", "parse error"},
                      DamageCase{"NumberBeyondADouble", "{\"seconds\": 1e400}",
                                 "number overflow parsing '1e400'"}),
    testsupport::ByName());

}  // namespace
}  // namespace engine
